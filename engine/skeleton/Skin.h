#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

class Attachment;

// Named attachments per slot. A skeleton looks in its skin first and then in the
// default skin.
class Skin {
public:
    explicit Skin(std::string name);
    ~Skin();

    const std::string& getName() const { return m_name; }
    // Replaces an attachment of the same slot and name.
    void addAttachment(int slotIndex, const std::string& name, std::unique_ptr<Attachment> attachment);
    Attachment* getAttachment(int slotIndex, const std::string& name) const;
    // Calls `visit(slotIndex, name, attachment)` in slot, then name order.
    void forEachAttachment(const std::function<void(int, const std::string&, Attachment*)>& visit) const;
    // Moves on whenever any skin gains, replaces or loses attachments, so lookups remembered
    // under an older value are known to be stale.
    static uint64_t generation() { return s_generation.load(std::memory_order_relaxed); }

private:
    // Ordered by slot, then name; lookups by string_view so the frame loop does not allocate.
    struct KeyView {
        int slotIndex;
        std::string_view name;
    };
    struct Key {
        int slotIndex;
        std::string name;
    };
    struct KeyLess {
        using is_transparent = void;
        static KeyView view(const Key& key) { return {key.slotIndex, key.name}; }
        static KeyView view(const KeyView& key) { return key; }
        template <typename A, typename B>
        bool operator()(const A& a, const B& b) const {
            KeyView left = view(a), right = view(b);
            return left.slotIndex != right.slotIndex ? left.slotIndex < right.slotIndex
                                                     : left.name < right.name;
        }
    };

    std::string m_name;
    std::map<Key, std::unique_ptr<Attachment>, KeyLess> m_attachments;
    static std::atomic<uint64_t> s_generation;  // skins are also read on loader threads
};

}  // namespace eng
