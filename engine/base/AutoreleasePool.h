#pragma once

#include <cstddef>
#include <vector>

namespace eng {

class Ref;

// Objects handed to the pool lose one reference when the pool is drained.
// The director drains the current pool after every frame; tests drain on demand.
class AutoreleasePool {
public:
    static AutoreleasePool& current();

    void addObject(Ref* object);
    // Releases every pooled object; objects autoreleased while draining wait for the next drain.
    void clear();
    bool contains(const Ref* object) const;
    std::size_t size() const { return m_objects.size(); }

private:
    std::vector<Ref*> m_objects;
    std::vector<Ref*> m_draining;
};

}  // namespace eng
