#pragma once

#include <string>

namespace eng {

enum class AttachmentType { Region };

// Something a slot shows. Skins own their attachments.
class Attachment {
public:
    virtual ~Attachment() = default;
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;

    const std::string& getName() const { return m_name; }
    virtual AttachmentType getType() const = 0;

protected:
    explicit Attachment(std::string name) : m_name(std::move(name)) {}

private:
    std::string m_name;
};

}  // namespace eng
