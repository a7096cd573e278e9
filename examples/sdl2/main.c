/* A lit orange box on dark blue in a 480 x 320 SDL2 window, drawn with
 * shaders (OpenGL 3.3 core) from the view kit's matrices: Shift + drag turns
 * it, Ctrl + drag and the wheel zoom, Alt + drag pans, the arrow keys and
 * x y z turn it, fingers turn, pan and pinch it, Escape quits. */
#define GL_GLEXT_PROTOTYPES /* Mesa's libGL gives every GL 3.3 function */
#include <SDL.h>
#include <SDL_opengl.h>
#include <stdio.h>
#include <viewkit/sdl2.h>

/* The view turns normals with the model-view matrix; the light comes from
 * the viewer, so a face turned towards the screen is at full colour. */
static const char *vertexShader = "#version 330 core\n"
                                  "layout(location = 0) in vec3 position;\n"
                                  "layout(location = 1) in vec3 normal;\n"
                                  "uniform mat4 modelview;\n"
                                  "uniform mat4 projection;\n"
                                  "out vec3 eyeNormal;\n"
                                  "void main() {\n"
                                  "    eyeNormal = mat3(modelview) * normal;\n"
                                  "    gl_Position = projection * modelview * vec4(position, 1.0);\n"
                                  "}\n";
static const char *fragmentShader = "#version 330 core\n"
                                    "in vec3 eyeNormal;\n"
                                    "out vec4 color;\n"
                                    "void main() {\n"
                                    "    float light = max(normalize(eyeNormal).z, 0.0);\n"
                                    "    color = vec4(vec3(1.0, 0.6, 0.2) * (0.2 + 0.8 * light), 1.0);\n"
                                    "}\n";

static SDL_Window *window;
static ViewCore *view;
static GLuint program;
static GLint modelviewAt, projectionAt;

/* The box from -0.5 to 0.5: per face its normal axis and sign, two
 * triangles of position and normal. */
static int makeBox(float out[36 * 6])
{
    int n = 0;
    for (int axis = 0; axis < 3; axis++)
        for (int sign = -1; sign <= 1; sign += 2) {
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            static const float corners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
            for (int c = 0; c < 6; c++) {
                float *p = out + n++ * 6;
                p[axis] = 0.5f * sign;
                p[u] = 0.5f * corners[c][0] * sign; /* counter-clockwise seen from outside */
                p[v] = 0.5f * corners[c][1];
                p[3] = p[4] = p[5] = 0.0f;
                p[3 + axis] = (float)sign;
            }
        }
    return n;
}

static GLuint compile(GLenum kind, const char *source)
{
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, NULL);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetShaderInfoLog(shader, sizeof log, NULL, log);
        fprintf(stderr, "sdl2_box: shader: %s\n", log);
    }
    return shader;
}

static int makeProgram(void)
{
    program = glCreateProgram();
    glAttachShader(program, compile(GL_VERTEX_SHADER, vertexShader));
    glAttachShader(program, compile(GL_FRAGMENT_SHADER, fragmentShader));
    glLinkProgram(program);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    modelviewAt = glGetUniformLocation(program, "modelview");
    projectionAt = glGetUniformLocation(program, "projection");
    return ok;
}

static void uploadBox(void)
{
    static float box[36 * 6];
    const int vertices = makeBox(box);
    GLuint vao, vbo;
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &vbo);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, (GLsizeiptr)(vertices * 6 * sizeof(float)), box, GL_STATIC_DRAW);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), (void *)0);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), (void *)(3 * sizeof(float)));
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
}

static void draw(void)
{
    float modelview[16], projection[16];
    viewCoreModelview(view, modelview);
    viewCoreProjection(view, projection);
    int width, height;
    SDL_GL_GetDrawableSize(window, &width, &height);
    glViewport(0, 0, width, height);
    glClearColor(0.1f, 0.1f, 0.3f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glUseProgram(program);
    glUniformMatrix4fv(modelviewAt, 1, GL_FALSE, modelview);
    glUniformMatrix4fv(projectionAt, 1, GL_FALSE, projection);
    glDrawArrays(GL_TRIANGLES, 0, 36);
    SDL_GL_SwapWindow(window);
}

int main(int argc, char **argv)
{
    (void)argc, (void)argv; /* SDL's main takes them */
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fprintf(stderr, "sdl2_box: SDL could not start: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window = SDL_CreateWindow("SDL2 box", 0, 0, 480, 320, SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : NULL;
    if (!context) {
        fprintf(stderr, "sdl2_box: no OpenGL 3.3 window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    if (!makeProgram()) {
        fprintf(stderr, "sdl2_box: the shaders did not link\n");
        SDL_Quit();
        return 1;
    }
    uploadBox();
    glEnable(GL_DEPTH_TEST);

    /* The view: the box's square of -1..1 stays whole in any window shape. */
    ViewCoreDesc desc = {0};
    desc.left = -1, desc.right = 1, desc.bottom = -1, desc.top = 1, desc.zNear = -10, desc.zFar = 10;
    view = viewCoreCreate(&desc);
    if (!view || !viewSdl2Attach(window, view)) {
        fprintf(stderr, "sdl2_box: out of memory\n");
        SDL_Quit();
        return 1;
    }

    viewCoreSetWheelZoom(view, 1.1f); /* 10% per notch */
    viewCoreSetTouch(view, 1);        /* one finger turns, two pan and pinch */

    /* Wait for input, take everything that came, and draw only when the
     * view changed (input, a new shape) or the window shows again. */
    int running = 1, exposed = 1;
    SDL_Event event;
    while (running) {
        if (viewCoreTakeChanged(view) || exposed) {
            exposed = 0;
            draw();
        }
        if (!SDL_WaitEvent(&event)) break;
        do {
            if (event.type == SDL_QUIT) running = 0;
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)
                running = 0; /* Escape sends this too */
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) exposed = 1;
            viewSdl2HandleEvent(&event);
        } while (SDL_PollEvent(&event));
    }
    viewSdl2Detach(window);
    viewCoreDestroy(view);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
