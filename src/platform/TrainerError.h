#pragma once

#include <QString>

#include <exception>

namespace scorvane {

// The system's own failure: a user-visible, already localized message. Its description is
// exactly the message.
class TrainerError : public std::exception {
public:
    explicit TrainerError(QString message)
        : message_(std::move(message))
        , utf8_(message_.toUtf8())
    {}

    [[nodiscard]] const QString& message() const noexcept { return message_; }
    [[nodiscard]] const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

// The text a user sees for a failure: a TrainerError's message, else the error's own description.
[[nodiscard]] inline QString errorDescription(const std::exception& error)
{
    if (const auto* trainer = dynamic_cast<const TrainerError*>(&error))
        return trainer->message();
    return QString::fromUtf8(error.what());
}

} // namespace scorvane
