#include "core/developer/FindAllText.h"

#include <algorithm>
#include <locale>

#include "platform/Files.h"

namespace tibba {

namespace {

bool HasLetter(std::string_view utf8) {
    const std::locale unicode("C.UTF-8");
    std::wstring characters(utf8.size(), L'\0');
    std::mbstate_t state{};
    const char* read = nullptr;
    wchar_t* written = nullptr;
    std::use_facet<std::codecvt<wchar_t, char, std::mbstate_t>>(unicode).in(
        state, utf8.data(), utf8.data() + utf8.size(), read, characters.data(), characters.data() + characters.size(),
        written);
    return std::ranges::any_of(characters, [&](wchar_t character) { return std::isalpha(character, unicode); });
}

}  // namespace

void FindAllText::FindText() {
    for (const Text* label : FindAllComponents<Text>()) {
        const std::string& text = label->GetText();
        if (HasLetter(text) && !IsDuplicate(text)) actualTexts.push_back(text);
    }
    std::string contents;
    for (const std::string& text : actualTexts) contents += text + "\n\n";

    const std::filesystem::path file = Application::DataDir() / "AllTheText.txt";
    if (!platform::WriteFile(file, contents)) Log::Error("Could not write {}", file.string());
}

}  // namespace tibba
