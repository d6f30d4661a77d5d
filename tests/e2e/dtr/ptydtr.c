// Preloaded into the Wine processes of the end-to-end tests: a pseudo-terminal has no
// modem lines, so Wine's EscapeCommFunction(SETDTR/CLRDTR) fails on the ptys that stand
// in for COM ports. Where the kernel refuses a modem-line request on a pty, this library
// answers it and appends each change of DTR to the file named by QUILLO_DTR_LOG, one line
// "PTY 0|1" (PTY as /dev/pts/N). The line's state lives in that file, not in a process,
// so every process of a run and the test see the same line; it starts cleared.
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

static int IsModemRequest(unsigned long request) {
    return request == TIOCMGET || request == TIOCMSET || request == TIOCMBIS ||
           request == TIOCMBIC;
}

// The DTR state last logged for the pty: 1 asserted, 0 cleared or never logged.
static int LoggedDtr(int logFd, const char* pty) {
    const int copy = dup(logFd);
    FILE* log = copy < 0 ? NULL : fdopen(copy, "r");
    if (log == NULL) {
        if (copy >= 0) close(copy);
        return 0;
    }
    const size_t length = strlen(pty);
    char line[PATH_MAX + 8];
    int dtr = 0;
    while (fgets(line, sizeof line, log) != NULL) {
        if (strncmp(line, pty, length) == 0 && line[length] == ' ') dtr = line[length + 1] == '1';
    }
    fclose(log);
    return dtr;
}

// The DTR state after the request, from the state before it.
static int DtrAfter(unsigned long request, int bits, int before) {
    switch (request) {
        case TIOCMSET: return (bits & TIOCM_DTR) != 0;
        case TIOCMBIS: return before || (bits & TIOCM_DTR) != 0;
        case TIOCMBIC: return before && (bits & TIOCM_DTR) == 0;
        default: return before;
    }
}

// Answers a modem-line request on a pty; -1 when fd is no pty or there is no log.
static int AnswerOnPty(int fd, unsigned long request, int* bits) {
    const char* logPath = getenv("QUILLO_DTR_LOG");
    char pty[PATH_MAX];
    if (logPath == NULL || bits == NULL || ttyname_r(fd, pty, sizeof pty) != 0 ||
        strncmp(pty, "/dev/pts/", 9) != 0) {
        return -1;
    }
    const int logFd = open(logPath, O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (logFd < 0) return -1;
    // One change at a time across processes: the state read must be the state changed.
    flock(logFd, LOCK_EX);
    const int before = LoggedDtr(logFd, pty);
    const int after = DtrAfter(request, *bits, before);
    if (request == TIOCMGET) *bits = before ? TIOCM_DTR : 0;
    int result = 0;
    if (after != before) {
        char line[PATH_MAX + 8];
        const int size = snprintf(line, sizeof line, "%s %d\n", pty, after);
        result = write(logFd, line, (size_t)size) == size ? 0 : -1;
    }
    close(logFd);
    return result;
}

int ioctl(int fd, unsigned long request, ...) {
    va_list arguments;
    va_start(arguments, request);
    void* argument = va_arg(arguments, void*);
    va_end(arguments);
    const long result = syscall(SYS_ioctl, fd, request, argument);
    if (result != -1 || !IsModemRequest(request)) return (int)result;
    const int refused = errno;
    if (AnswerOnPty(fd, request, (int*)argument) == 0) return 0;
    errno = refused;
    return -1;
}
