#pragma once

#include <memory>
#include <string>

namespace eng {

class RegionAttachment;
class Skin;

// Makes the attachments a skeleton reader finds, so the program decides where their
// pictures come from. The reader places each attachment after the loader made it.
class AttachmentLoader {
public:
    virtual ~AttachmentLoader() = default;

    // A region attachment named `name` showing the picture `path`; `skin` is the skin
    // it is for (null outside a reader). Null skips the attachment; the loader logs why.
    virtual std::unique_ptr<RegionAttachment> newRegionAttachment(const Skin* skin, const std::string& name,
                                                                  const std::string& path) = 0;
};

}  // namespace eng
