/* A shared library of the program's own that links the kit. */
#ifndef EMBED_PLUGIN_H
#define EMBED_PLUGIN_H
/* 1 when the core and the GLUT kit inside the plugin work. */
int pluginCheck(void);
#endif
