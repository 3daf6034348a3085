// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminder/clock.h"

#include <QTimer>

namespace reminder {

// A set `after` replaces QTimer altogether, so it must itself drop `then` once `context` is gone.
void Clock::later(std::chrono::milliseconds span, QObject* context, std::function<void()> then) const
{
    if (after)
        after(span, context, std::move(then));
    else
        QTimer::singleShot(span, context, std::move(then));
}

} // namespace reminder
