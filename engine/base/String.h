#pragma once

#include <string>
#include <utility>

#include "engine/base/Ref.h"

namespace eng {

// Text as a Ref, for payloads handed around as objects (notification objects, user objects).
class String : public Ref {
public:
    static String* create(std::string text) {
        auto* string = new String(std::move(text));
        string->autorelease();
        return string;
    }

    const std::string& getString() const { return m_text; }
    const char* getCString() const { return m_text.c_str(); }

private:
    explicit String(std::string text) : m_text(std::move(text)) {}

    std::string m_text;
};

}  // namespace eng
