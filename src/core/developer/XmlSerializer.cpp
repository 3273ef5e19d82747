#include "core/developer/XmlSerializer.h"

#include <sstream>

#include "platform/Files.h"

namespace tibba::XmlSerializer {

bool detail::Save(const pugi::xml_document& document, const std::filesystem::path& path) {
    std::ostringstream text;
    document.save(text, "  ");
    return platform::WriteFile(path, text.str());
}

}  // namespace tibba::XmlSerializer
