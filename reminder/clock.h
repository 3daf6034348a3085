// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <chrono>
#include <functional>

namespace reminder {

// What a reminder tells time by: a monotonic clock in milliseconds, and a
// way to have something done once a span has passed by that clock, unless
// `context` is gone by then. Either, left empty, is the system's; a test
// gives both, so as to move time itself.
struct Clock {
    using After = std::function<void(std::chrono::milliseconds span, QObject* context, std::function<void()> then)>;

    std::function<qint64()> now;
    After after;

    void later(std::chrono::milliseconds span, QObject* context, std::function<void()> then) const;
};

} // namespace reminder
