/*
 * Stores attachments by slot and name, and counts each change in one number shared by all skins,
 * so a lookup cached elsewhere can tell it is stale.
 */
#include "engine/skeleton/Skin.h"

#include "engine/skeleton/Attachment.h"

namespace eng {

std::atomic<uint64_t> Skin::s_generation{1};

Skin::Skin(std::string name) : m_name(std::move(name)) {}

// The attachments die with the map, so pointers remembered from this skin must count as stale.
Skin::~Skin() { s_generation.fetch_add(1, std::memory_order_relaxed); }

void Skin::addAttachment(int slotIndex, const std::string& name, std::unique_ptr<Attachment> attachment) {
    s_generation.fetch_add(1, std::memory_order_relaxed);
    auto found = m_attachments.find(KeyView{slotIndex, name});
    if (found != m_attachments.end()) {
        // Assigning destroys the replaced attachment, so earlier pointers to it dangle.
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
