// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reminder/clock.h"

#include <QPointer>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace testing_support {

// A monotonic clock (milliseconds) that stands still but where the test
// moves it, and timers by it: each runs as the clock is moved to its time,
// in the order they fall due (those due together in the order they were
// set), unless the context it was given is gone by then.
class ManualClock {
public:
    qint64 now() const { return at; }

    std::function<qint64()> reading()
    {
        return [this] { return at; };
    }

    reminder::Clock::After timers()
    {
        return [this](std::chrono::milliseconds span, QObject* context, std::function<void()> then) {
            waiting.push_back({at + span.count(), ++set, context != nullptr, context, std::move(then)});
        };
    }

    reminder::Clock clock() { return {reading(), timers()}; }

    // Moves the clock on by `span`, running each timer that falls due on the
    // way at its own time, and those they set in turn.
    void advance(std::chrono::milliseconds span)
    {
        const qint64 to = at + span.count();
        for (;;) {
            const auto next = std::min_element(waiting.begin(), waiting.end(), [](const Timer& a, const Timer& b) {
                return a.due != b.due ? a.due < b.due : a.order < b.order;
            });
            if (next == waiting.end() || next->due > to)
                break;
            at = std::max(at, next->due);
            const Timer due = std::move(*next);
            waiting.erase(next);
            if (!due.bound || due.context)
                due.then();
        }
        at = to;
    }

    // Back to zero with no timer waiting, for the next test.
    void reset()
    {
        at = 0;
        waiting.clear();
    }

private:
    struct Timer {
        qint64 due;
        quint64 order;
        bool bound;
        QPointer<QObject> context;
        std::function<void()> then;
    };

    qint64 at = 0;
    quint64 set = 0;
    std::vector<Timer> waiting;
};

} // namespace testing_support
