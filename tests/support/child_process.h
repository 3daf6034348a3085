// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tests that need a process of their own: a crash, a signal, a resource
// limit or a mount namespace that must not reach the test runner.

#include <cerrno>
#include <functional>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

struct Ending {
    bool exited = false;
    int code = -1;        // when it exited
    bool signalled = false;
    int signal = 0;       // when a signal ended it
};

class ChildProcess {
public:
    // Runs `body` in a forked child, which ends with its result.
    explicit ChildProcess(const std::function<int()>& body) : id(::fork())
    {
        if (id == 0)
            ::_exit(body());
    }

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ChildProcess(ChildProcess&& other) noexcept : id(other.id) { other.id = -1; }

    ~ChildProcess()
    {
        if (id > 0)
            wait();
    }

    bool started() const { return id > 0; }
    pid_t pid() const { return id; }

    // Whether it is still running; reaps it when it is not.
    bool running()
    {
        if (id <= 0)
            return false;
        int status = 0;
        if (::waitpid(id, &status, WNOHANG) == 0)
            return true;
        last = describe(status);
        id = -1;
        return false;
    }

    Ending wait()
    {
        if (id > 0) {
            int status = 0;
            pid_t ended = 0;
            while ((ended = ::waitpid(id, &status, 0)) < 0 && errno == EINTR) {
            }
            last = ended == id ? describe(status) : Ending{};
            id = -1;
        }
        return last;
    }

private:
    static Ending describe(int status)
    {
        Ending e;
        e.exited = WIFEXITED(status);
        e.code = e.exited ? WEXITSTATUS(status) : -1;
        e.signalled = WIFSIGNALED(status);
        e.signal = e.signalled ? WTERMSIG(status) : 0;
        return e;
    }

    pid_t id = -1;
    Ending last;
};

// The exit code of `body` run in a child process; -1 if it did not exit.
inline int inChild(const std::function<int()>& body)
{
    return ChildProcess(body).wait().code;
}

} // namespace testing_support
