#include "engine/skeleton/Skin.h"

#include "engine/skeleton/Attachment.h"

namespace eng {

Skin::Skin(std::string name) : m_name(std::move(name)) {}

Skin::~Skin() = default;

void Skin::addAttachment(int slotIndex, const std::string& name, std::unique_ptr<Attachment> attachment) {
    auto found = m_attachments.find(KeyView{slotIndex, name});
    if (found != m_attachments.end()) {
        found->second = std::move(attachment);
        return;
    }
    m_attachments.emplace(Key{slotIndex, name}, std::move(attachment));
}

Attachment* Skin::getAttachment(int slotIndex, const std::string& name) const {
    auto found = m_attachments.find(KeyView{slotIndex, name});
    return found == m_attachments.end() ? nullptr : found->second.get();
}

void Skin::forEachAttachment(const std::function<void(int, const std::string&, Attachment*)>& visit) const {
    for (const auto& [key, attachment] : m_attachments) visit(key.slotIndex, key.name, attachment.get());
}

}  // namespace eng
