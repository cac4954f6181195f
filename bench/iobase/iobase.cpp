/* The least I/O a script command's job needs, the baseline of script_commands_bench: every input
 * read once in 1 MiB chunks, then as many bytes as each output holds written in 1 MiB chunks to a
 * temporary file beside it, made durable with fsync and renamed into place. The bytes' values
 * do not change the I/O, so they are zeros.
 * Usage: iobase INPUT... -- OUTPUT BYTES [OUTPUT BYTES]...   (OUTPUT "-" writes to stdout) */
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#define CHUNK (1024 * 1024)

static char chunk[CHUNK];

int main(int argc, char** argv) {
    int arg = 1;
    for (; arg < argc && strcmp(argv[arg], "--") != 0; ++arg) {
        const int input = open(argv[arg], O_RDONLY);
        if (input < 0) return perror(argv[arg]), 1;
        while (read(input, chunk, CHUNK) > 0) {
        }
        close(input);
    }
    for (++arg; arg + 1 < argc; arg += 2) {
        const int to_stdout = strcmp(argv[arg], "-") == 0;
        char temporary[4096];
        snprintf(temporary, sizeof temporary, "%s.iobase", argv[arg]);
        const int output =
            to_stdout ? 1 : open(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (output < 0) return perror(temporary), 1;
        for (long long left = atoll(argv[arg + 1]); left > 0; left -= CHUNK)
            if (write(output, chunk, left < CHUNK ? size_t(left) : CHUNK) < 0)
                return perror(temporary), 1;
        if (!to_stdout &&
            (fsync(output) != 0 || close(output) != 0 || rename(temporary, argv[arg]) != 0))
            return perror(argv[arg]), 1;
    }
    return 0;
}
