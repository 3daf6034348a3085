// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A writer for the kept file that fails on purpose, as a full disk, a lost
// network folder or a crash at the wrong moment would.

#include "keeping/reading_store.h"

#include <QIODevice>

#include <functional>
#include <memory>
#include <utility>

namespace testing_support {

class FailingWriter : public keeping::Writer {
public:
    using Write = std::function<qint64(QIODevice&, const QByteArray&)>;

    explicit FailingWriter(Write write, std::function<void()> beforeCommit = {})
        : writeInstead(std::move(write)), commitHook(std::move(beforeCommit))
    {
    }

    qint64 write(QIODevice& file, const QByteArray& bytes) override
    {
        return writeInstead ? writeInstead(file, bytes) : keeping::Writer::write(file, bytes);
    }

    void beforeCommit() override
    {
        if (commitHook)
            commitHook();
    }

private:
    Write writeInstead;
    std::function<void()> commitHook;
};

inline std::unique_ptr<keeping::Writer> writingWith(FailingWriter::Write write)
{
    return std::make_unique<FailingWriter>(std::move(write));
}

inline std::unique_ptr<keeping::Writer> beforeCommitting(std::function<void()> hook)
{
    return std::make_unique<FailingWriter>(FailingWriter::Write{}, std::move(hook));
}

} // namespace testing_support
