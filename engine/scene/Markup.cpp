/*
 * Reads template files into Markup trees and works their styles, nested templates, parameters and
 * repeats into one tree. ReadFile converts the XML and moves the root's styles into a map;
 * TemplateFile and SharedStyles cache the results. LoadExpanded starts Expand, which gathers an
 * element's bases with TakeBases, lays its own attributes over them, fills in parameters, merges
 * the children and then expands those in turn. Elements point at the style map of their file, so
 * that map must outlive them and stay in place.
 */
#include "engine/scene/Markup.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <utility>

#include "engine/data/Numbers.h"
#include "engine/data/Text.h"
#include "engine/resources/ContentXml.h"
#include "engine/resources/Resources.h"

namespace {

// Deeper than any real template: reaching it means that a style or template contains itself.
constexpr int kMaxDepth = 100;

Markup Convert(const ContentXml& xml, pugi::xml_node element, const Markup::Styles& styles) {
    Markup markup{.tag = element.name(), .where = xml.Where(element), .localStyles = &styles};
    for (const pugi::xml_attribute attribute : element.attributes()) {
        // Find and Set assume at most one attribute of a name, so a repeated one is refused here.
        if (markup.Find(attribute.name())) xml.Fail(element, fmt::format("{} is given twice", attribute.name()));
        markup.attributes.push_back({attribute.name(), attribute.value(), markup.where});
    }
    for (const pugi::xml_node child : element.children()) {
        if (child.type() != pugi::node_element) xml.Fail(child, "text outside an attribute");
        markup.children.push_back(Convert(xml, child, styles));
    }
    return markup;
}

// The root's <Style> children go into the styles.
Markup ReadFile(std::string_view path, Markup::Styles& styles) {
    const auto file = Resources::FindFile(std::string(path) + ".xml");
    if (!file) throw ContentError(fmt::format("there is no template {}", path));
    const ContentXml xml(*file);
    Markup root = Convert(xml, xml.Root(), styles);
    // The children are taken out and only those that are not styles are put back, in their old
    // order.
    for (Markup& child : std::exchange(root.children, {})) {
        if (child.tag != "Style") {
            root.children.push_back(std::move(child));
            continue;
        }
        // Value returns a view into the attribute, so the name is copied and the tag taken before
        // either attribute is erased. A Style with name "Big", tag "Label" and size "40" is stored
        // under "Big" as a Label that has only the size.
        const std::string name(child.Value("name"));
        child.tag = child.Value("tag");
        child.Erase("name");
        child.Erase("tag");
        if (!styles.emplace(name, child).second) FailAt(child.where, "there is already a style " + name);
    }
    return root;
}

// The flag is set last and the map cleared first, so if a file throws, the next call starts afresh
// instead of meeting the styles already read as duplicates. All files share one map, so a style
// name must be unique among them.
const Markup::Styles& SharedStyles() {
    static Markup::Styles styles;
    static bool loaded = false;
    if (!loaded) {
        styles.clear();
        for (const std::string& path : Resources::List("Styles")) ReadFile(path, styles);
        loaded = true;
    }
    return styles;
}

// The File lives on the heap because its elements hold the address of its styles, which moving it
// would change. It enters the cache only after a complete read, so a failed one is tried again at
// the next call.
const Markup& TemplateFile(std::string_view path) {
    struct File {
        Markup::Styles styles;
        Markup root;
    };
    static std::map<std::string, std::unique_ptr<File>, std::less<>> files;
    if (const auto found = files.find(path); found != files.end()) return found->second->root;
    auto file = std::make_unique<File>();
    file->root = ReadFile(path, file->styles);
    return files.emplace(path, std::move(file)).first->second->root;
}

// A style of the user's own file hides a shared one of the same name.
const Markup* FindStyle(const Markup& user, std::string_view name) {
    for (const Markup::Styles* styles : {user.localStyles, &SharedStyles()}) {
        if (!styles) continue;
        if (const auto found = styles->find(name); found != styles->end()) return &found->second;
    }
    return nullptr;
}

// Replaces $name and ${name} by the attributes of `values`, and notes which were used.
class Substitution {
public:
    // Holds a reference, so the values must outlive this object.
    explicit Substitution(const Markup& values) : values(values) {}

    void Apply(Markup& markup) {
        for (auto& attribute : markup.attributes) Apply(attribute.value);
        for (Markup& child : markup.children) Apply(child);
    }

    void Apply(std::string& text) {
        constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        for (std::size_t at = text.find('$'); at != std::string::npos; at = text.find('$', at)) {
            const std::size_t braces = text.compare(at + 1, 1, "{") == 0 ? 1 : 0;
            const std::size_t begin = at + 1 + braces;
            // The name ends at the first character that is not a letter or digit. With n = "3",
            // "a${n}b" has the name at 3 to 4; four characters from 1 are replaced, which gives
            // "a3b".
            const std::size_t end = std::min(text.find_first_not_of(kLetters, begin), text.size());
            const Markup::Attribute* given = values.Find(std::string_view(text).substr(begin, end - begin));
            if (!given) {
                // An unknown name stays as written, so that a later substitution with other values
                // can still fill it in.
                ++at;
                continue;
            }
            used.insert(given->name);
            text.replace(at, end + braces - at, given->value);
            // Continues behind the inserted value, so a $ inside that value is not replaced in the
            // same pass.
            at += given->value.size();
        }
    }

    std::set<std::string> used;

private:
    const Markup& values;
};

void UnrollRepeats(Markup& parent) {
    for (Markup& child : std::exchange(parent.children, {})) {
        // A count or list that is still a parameter cannot be unrolled yet. The Repeat stays until
        // Expand has filled it in and merges the children again.
        if (child.tag != "Repeat" || child.Value("count").starts_with('$') || child.Value("values").starts_with('$')) {
            parent.children.push_back(std::move(child));
            continue;
        }
        const std::vector<std::string> values = SplitList(child.Value("values"));
        // A list of values takes precedence over a count. A count that is missing or not a number
        // becomes -1 and fails below, while 0 leaves no children.
        const int count =
            values.empty() ? Numbers::ParseInt(child.Value("count")).value_or(-1) : static_cast<int>(values.size());
        if (count < 0) FailAt(child.where, "Repeat needs a count or values");
        for (int i = 0; i < count; ++i) {
            // With the values "red blue" there are two turns: i is 0 then 1, n is 1 then 2, and
            // value is red then blue.
            Markup counters{.attributes = {{"i", std::to_string(i)}, {"n", std::to_string(i + 1)}}};
            if (!values.empty()) counters.Set({"value", values[i]});
            Markup turn = child;
            Substitution(counters).Apply(turn);
            // Inner repeats come after the substitution, so their count may be the outer $n.
            UnrollRepeats(turn);
            std::ranges::move(turn.children, std::back_inserter(parent.children));
        }
    }
}

bool SamePart(const Markup& a, const Markup& b) {
    // A name on either side decides alone. Unnamed elements match by tag, except repeats, since
    // two of those may have nothing in common.
    return a.Find("name") || b.Find("name") ? a.Value("name") == b.Value("name") : a.tag == b.tag && a.tag != "Repeat";
}

void Merge(Markup& base, Markup over);

void MergeChildren(Markup& base, Markup over) {
    UnrollRepeats(base);
    UnrollRepeats(over);
    // Only the children that the base had at the start can be matched. Two unnamed children of the
    // same tag in the overlay are thus both added, not merged into each other.
    const std::ptrdiff_t brought = std::ssize(base.children);
    for (Markup& child : over.children) {
        // Computed anew in each turn because push_back may move the children.
        const auto end = base.children.begin() + brought;
        const auto same =
            std::find_if(base.children.begin(), end, [&](const Markup& own) { return SamePart(own, child); });
        if (same == end) {
            base.children.push_back(std::move(child));
        } else {
            Merge(*same, std::move(child));
        }
    }
}

void MergeAttributes(Markup& base, const Markup& over) {
    // The base keeps a specific tag; only a missing one or the plain Node gives way.
    if (!over.tag.empty() && (base.tag.empty() || base.tag == "Node")) base.tag = over.tag;
    // Style names are looked up in the file that wrote them, so its map comes along with the
    // attribute.
    if (over.Find("style")) base.localStyles = over.localStyles;
    for (const auto& attribute : over.attributes) base.Set(attribute);
}

void Merge(Markup& base, Markup over) {
    MergeAttributes(base, over);
    MergeChildren(base, std::move(over));
}

// Everything that an element takes from its nested template and its styles, as one element. The attributes and the tag
// that name them are taken off the element.
Markup TakeBases(Markup& element, int depth) {
    if (depth > kMaxDepth) FailAt(element.where, "a style or template contains itself");
    std::vector<Markup> bases;
    if (element.tag == "Include") {
        const std::string path(element.Value("template"));
        // Checked here so that the error can say where the Include was written.
        if (!Resources::FindFile(path + ".xml")) FailAt(element.where, "there is no template " + path);
        bases.push_back(TemplateFile(path));
        element.Erase("template");
        // With its own tag cleared, the element takes that of the template. The same is done below
        // for a style used as a tag, which works only if the style has a tag itself.
        element.tag.clear();
    } else if (const Markup* style = FindStyle(element, element.tag); style && !style->tag.empty()) {
        bases.push_back(*style);
        element.tag.clear();
    }
    for (const std::string& name : SplitList(element.Value("style"))) {
        const Markup* style = FindStyle(element, name);
        if (!style) FailAt(element.Find("style")->where, "there is no style " + name);
        bases.push_back(*style);
    }
    element.Erase("style");

    Markup all{.where = element.where};
    // Later bases override earlier ones, and a base overrides what it is built on. TakeBases must
    // run before the base is merged, as it strips the attributes that name further bases.
    for (Markup& base : bases) {
        Merge(all, TakeBases(base, depth + 1));
        Merge(all, std::move(base));
    }
    return all;
}

Markup Expand(Markup element, int depth) {
    Markup result = TakeBases(element, depth);
    MergeAttributes(result, element);
    // MergeAttributes would keep a tag that came from a base, but one written on the element
    // itself wins.
    if (!element.tag.empty() && element.tag != "Node") result.tag = element.tag;

    // One parameter may be given in terms of another, so the attributes are settled before the children.
    const Markup written{.attributes = result.attributes};
    Substitution amongAttributes(written);
    // Values are read from the copy, so the result does not depend on the order of the attributes.
    for (auto& attribute : result.attributes) amongAttributes.Apply(attribute.value);
    Substitution inChildren(result);
    for (Markup& child : result.children) inChildren.Apply(child);
    // An attribute used as a parameter is spent: when a child takes "$size", size is removed from
    // this element. The name stays even if used.
    std::erase_if(result.attributes, [&](const Markup::Attribute& attribute) {
        return attribute.name != "name" &&
               (amongAttributes.used.contains(attribute.name) || inChildren.used.contains(attribute.name));
    });

    // The element's own children join only now, after the substitution, because a $name in them
    // belongs to the template they were written in, not to the one being included.
    MergeChildren(result, std::move(element));
    // Comes last, since a child's style or template may itself have been given by a parameter.
    for (Markup& child : result.children) child = Expand(std::move(child), depth + 1);
    return result;
}

}  // namespace

// The pointer, like the view from Value, is good only until the attributes change.
const Markup::Attribute* Markup::Find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

std::string_view Markup::Value(std::string_view name) const {
    const Attribute* attribute = Find(name);
    return attribute ? std::string_view(attribute->value) : std::string_view{};
}

void Markup::Set(const Attribute& attribute) {
    Erase(attribute.name);
    attributes.push_back(attribute);
}

void Markup::Erase(std::string_view name) {
    std::erase_if(attributes, [&](const Attribute& attribute) { return attribute.name == name; });
}

std::vector<std::string> Markup::NestedTemplates(std::string_view path) {
    std::vector<std::string> nested;
    // Walks the file as written, before expansion, so a path may occur twice or still contain a
    // $name.
    for (std::vector unvisited{&TemplateFile(path)}; !unvisited.empty();) {
        const Markup& element = *unvisited.back();
        unvisited.pop_back();
        if (element.tag == "Include") nested.emplace_back(element.Value("template"));
        for (const Markup& child : element.children) unvisited.push_back(&child);
    }
    return nested;
}

Markup Markup::LoadExpanded(std::string_view path) {
    const std::string where = TemplateFile(path).where;
    // Wrapping the path in an Include lets the top template go through the same steps as a nested
    // one.
    return Expand({.tag = "Include", .where = where, .attributes = {{"template", std::string(path), where}}}, 0);
}

std::vector<std::string> SplitAt(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (const std::string& piece : Text::Split(text, separator)) {
        if (const std::string_view trimmed = Text::Trim(piece); !trimmed.empty()) pieces.emplace_back(trimmed);
    }
    return pieces;
}

std::vector<std::string> SplitList(std::string_view text) {
    // "Big Red; Blue" gives "Big Red" and "Blue", while "Big Red" alone gives two items.
    return SplitAt(text, text.find(';') == std::string_view::npos ? ' ' : ';');
}
