/* The heap of the package's WebAssembly.  Only two things allocate: the
 * core, once per view (calloc in viewCoreCreate), and the JavaScript, once
 * per module for its scratch space; a list of freed blocks, each handed out
 * again for a block of its size, serves that in far less code than a general
 * allocator.  The memory never grows, so the JavaScript's views of it stay
 * valid; when it is full, calloc returns NULL and viewCoreCreate says so. */
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

typedef struct Block {
    struct Block *next; /* while freed */
    size_t size;        /* bytes after the header */
} Block;

enum { HEADER = 16 }; /* keeps every block 16-byte aligned, as malloc's are */

extern unsigned char __heap_base; /* the linker's: the first byte past the stack */

static Block *freed;  /* blocks given back */
static uintptr_t top; /* first byte never handed out; 0 before the first call */

void *calloc(size_t count, size_t size)
{
    if (size != 0 && count > SIZE_MAX / size) return NULL;
    const size_t bytes = (count * size + HEADER - 1) & ~(size_t)(HEADER - 1);
    if (bytes < count * size) return NULL; /* rounding up wrapped */
    for (Block **link = &freed; *link; link = &(*link)->next) {
        Block *block = *link;
        if (block->size != bytes) continue;
        *link = block->next;
        unsigned char *p = (unsigned char *)block + HEADER;
        memset(p, 0, bytes);
        return p;
    }
    if (!top) top = ((uintptr_t)&__heap_base + HEADER - 1) & ~(uintptr_t)(HEADER - 1);
    const uintptr_t end = (uintptr_t)__builtin_wasm_memory_size(0) * 65536u;
    if (top > end || end - top < HEADER || end - top - HEADER < bytes) return NULL;
    Block *block = (Block *)top;
    block->size = bytes;
    top += HEADER + bytes;
    return (unsigned char *)block + HEADER; /* never used before: still zero */
}

void free(void *p)
{
    if (!p) return;
    Block *block = (Block *)((unsigned char *)p - HEADER);
    block->next = freed;
    freed = block;
}
