#pragma once

#include <QString>

#include <stdexcept>

// The one error the colour tool's core raises: a failure whose text is shown to the
// user as it stands (an unreadable stored colour, a file that cannot be created).
class HuewrightError : public std::runtime_error {
public:
    explicit HuewrightError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}

    const QString& message() const { return m_message; }

private:
    QString m_message;
};
