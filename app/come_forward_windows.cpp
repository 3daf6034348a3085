// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/come_forward.h"

namespace app {

// Not yet on Windows: a second start is refused there, as before.
ForwardCalls::ForwardCalls(const QString&, std::function<void(const QByteArray&)> f, QObject* parent)
    : QObject(parent), comeForward(std::move(f))
{
}

ForwardCalls::~ForwardCalls() = default;

void ForwardCalls::accept() {}

bool askToComeForward(const QString&)
{
    return false;
}

} // namespace app
