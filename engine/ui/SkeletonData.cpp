/*
 * Reads a skeleton's XML file into bones, slots, skins and clips, and keeps the result for later
 * calls with the same name. SkeletonReader goes through the file kind by kind, because skins copy
 * the slots, and clips refer to bones and slots. References by name become indices into the data's
 * vectors, so drawing needs no lookup by name. Unknown names and malformed keys are reported
 * through the XML reader's Fail, together with the element at fault.
 */
#include "engine/ui/SkeletonData.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/core/EnumNames.h"
#include "engine/data/Text.h"
#include "engine/resources/ContentXml.h"
#include "engine/resources/Resources.h"

namespace {

template <class T>
const T* FindNamed(const std::vector<T>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &T::name);
    return found == items.end() ? nullptr : &*found;
}

class SkeletonReader {
public:
    explicit SkeletonReader(const std::string& file) : xml(file) {}

    // The tags are checked first, since the passes by kind would silently skip an unknown one.
    // `data` is moved out at the end, so a reader serves for one call.
    SkeletonData Read() {
        const pugi::xml_node root = xml.Root();
        for (const pugi::xml_node element : root.children()) {
            const std::string_view tag = element.name();
            if (tag != "Bone" && tag != "Slot" && tag != "Skin" && tag != "Clip") FailUnknown(element, "element", tag);
        }
        // Kinds may be mixed in the file, but within a kind order counts: a bone's parent must
        // stand before it, and slots are drawn in the order of the file.
        for (const pugi::xml_node element : root.children("Bone")) ReadBone(element);
        for (const pugi::xml_node element : root.children("Slot")) ReadSlot(element);
        for (const pugi::xml_node element : root.children("Skin")) ReadSkin(element);
        for (const pugi::xml_node element : root.children("Clip")) ReadClip(element);
        return std::move(data);
    }

private:
    using Indices = std::map<std::string, int>;

    [[noreturn]] void FailUnknown(pugi::xml_node at, std::string_view kind, std::string_view name) const {
        xml.Fail(at, "unknown " + std::string(kind) + " \"" + std::string(name) + "\"");
    }

    // The map's size before the insertion becomes the new index, 0 for the first name. It matches
    // the position in the vector because each caller appends one item per declaration.
    std::string Declare(pugi::xml_node element, Indices& indices) const {
        const std::string name = xml.Required(element, "name");
        if (!indices.emplace(name, indices.size()).second) xml.Fail(element, "\"" + name + "\" is declared twice");
        return name;
    }

    int IndexOf(pugi::xml_node element, const char* attribute, const Indices& indices) const {
        const std::string name = xml.Required(element, attribute);
        const auto found = indices.find(name);
        if (found == indices.end()) FailUnknown(element, attribute, name);
        return found->second;
    }

    // With `pictures` set to "hero", "arm" loads "hero/arm" and "/shared/arm" loads "shared/arm";
    // "none" gives an empty sprite, which Skeleton::Draw skips.
    Sprite Picture(pugi::xml_node at, std::string_view name) const {
        if (name == "none") return {};
        const std::string path = name.starts_with('/')
                                     ? std::string(name.substr(1))
                                     : xml.Root().attribute("pictures").value() + ("/" + std::string(name));
        const Sprite sprite = Sprite::Load(path);
        if (!sprite) FailUnknown(at, "picture", path);
        return sprite;
    }

    // The present values serve as defaults, so a skin's part keeps the slot's place where its
    // element is silent.
    void ReadPlace(pugi::xml_node element, auto& item) const {
        item.position = xml.Pair(element, "at", item.position);
        item.rotation = xml.Number(element, "rotation", item.rotation);
        item.scale = xml.Pair(element, "scale", item.scale);
    }

    void ReadBone(pugi::xml_node element) {
        SkeletonBone bone;
        // Looked up before the bone declares itself, so a bone cannot be its own parent.
        if (element.attribute("parent")) bone.parent = IndexOf(element, "parent", bones);
        bone.name = Declare(element, bones);
        ReadPlace(element, bone);
        data.bones.push_back(std::move(bone));
    }

    // Changes only what the element gives.
    void ReadPart(pugi::xml_node element, SkeletonPart& part) const {
        if (element.attribute("bone")) part.bone = IndexOf(element, "bone", bones);
        if (const auto picture = element.attribute("picture")) part.picture = Picture(element, picture.value());
        ReadPlace(element, part);
        part.toBone = Affine::From(part.position, part.rotation, part.scale);
        part.alpha = xml.Number(element, "alpha", part.alpha);
        if (const auto color = element.attribute("color")) {
            const std::optional<Color> parsed = Color::Parse(color.value());
            if (!parsed) FailUnknown(element, "colour", color.value());
            part.color = *parsed;
        }
        if (const std::string_view blend = element.attribute("blend").value(); !blend.empty()) {
            if (blend != "normal" && blend != "add") FailUnknown(element, "blend", blend);
            part.additive = blend == "add";
        }
    }

    void ReadSlot(pugi::xml_node element) {
        Declare(element, slots);
        SkeletonPart part{.bone = IndexOf(element, "bone", bones)};
        ReadPart(element, part);
        data.bare.parts.push_back(part);
    }

    // Starts as a copy of the bare slots, so the skin has one part for each slot in the same
    // order. Drawing relies on this when it pairs parts with a clip's slot channels by index.
    void ReadSkin(pugi::xml_node element) {
        SkeletonSkin skin{Declare(element, skins), data.bare.parts};
        for (const pugi::xml_node part : element.children()) ReadPart(part, skin.parts[IndexOf(part, "slot", slots)]);
        data.skins.push_back(std::move(skin));
    }

    void ReadClip(pugi::xml_node element) {
        SkeletonClip clip{Declare(element, clips), xml.Numbers(element, xml.Required(element, "length"), 1)[0]};
        if (clip.length < 0) xml.Fail(element, "the length is below 0");
        // Makes room for all bones and slots, also those without channels: Skeleton::Draw indexes
        // both without a check, and an empty channel means rest.
        clip.bones.resize(bones.size());
        clip.slots.resize(slots.size());
        for (const pugi::xml_node channel : element.children()) ReadChannel(channel, clip);
        data.clips.push_back(std::move(clip));
    }

    void ReadChannel(pugi::xml_node element, SkeletonClip& clip) const {
        const std::string_view tag = element.name();
        if (tag == "Move") return ReadKeys(element, clip.bones[IndexOf(element, "bone", bones)].move);
        if (tag == "Turn") return ReadKeys(element, clip.bones[IndexOf(element, "bone", bones)].turn);
        if (tag == "Scale") return ReadKeys(element, clip.bones[IndexOf(element, "bone", bones)].scale);
        if (tag == "Fade") return ReadKeys(element, clip.slots[IndexOf(element, "slot", slots)].fade);
        if (tag == "Swap") return ReadKeys(element, clip.slots[IndexOf(element, "slot", slots)].swap);
        FailUnknown(element, "channel", tag);
    }

    // In "0: 0 0; 0.5: 10 0 InOutSine" the second key has the time 0.5, the value 10 0 and a named
    // ease. Blank pieces are skipped, so a semicolon at the end does no harm. A second element for
    // the same channel replaces the keys of the first.
    template <class T>
    void ReadKeys(pugi::xml_node element, Channel<T>& channel) const {
        channel.keys.clear();
        for (const std::string& written : Text::Split(xml.Required(element, "keys"), ';')) {
            const std::string_view text = Text::Trim(written);
            if (text.empty()) continue;
            const std::size_t colon = text.find(':');
            if (colon == text.npos) xml.Fail(element, "the key \"" + std::string(text) + "\" has no time");
            typename Channel<T>::Key key{xml.Numbers(element, text.substr(0, colon), 1)[0]};
            // Sampling finds its key by binary search and needs them sorted. Equal times are
            // allowed and make a jump.
            if (!channel.keys.empty() && key.time < channel.keys.back().time) xml.Fail(element, "keys go back in time");
            std::string_view value = Text::Trim(text.substr(colon + 1));
            key.ease = TakeEase(element, value);
            ReadValue(element, value, key.value);
            channel.keys.push_back(key);
        }
    }

    // The last word counts as an ease if it begins with a letter, and is then cut from `value`;
    // "10 0" ends in a number and gets InOutSine. A single word is left whole, so a picture name
    // works without an ease, but it must not contain a blank before a letter.
    Ease TakeEase(pugi::xml_node at, std::string_view& value) const {
        const std::size_t blank = value.rfind(' ');
        if (blank == value.npos || !std::isalpha(static_cast<unsigned char>(value[blank + 1]))) return Ease::InOutSine;
        const std::optional<Ease> ease = ParseEnum<Ease>(value.substr(blank + 1));
        if (!ease) FailUnknown(at, "ease", value.substr(blank + 1));
        value = Text::Trim(value.substr(0, blank));
        return *ease;
    }

    void ReadValue(pugi::xml_node at, std::string_view text, float& value) const {
        value = xml.Numbers(at, text, 1)[0];
    }
    void ReadValue(pugi::xml_node at, std::string_view text, Vec2& value) const {
        const std::vector<float> numbers = xml.Numbers(at, text, 2);
        value = {numbers[0], numbers[1]};
    }
    void ReadValue(pugi::xml_node at, std::string_view text, Sprite& value) const { value = Picture(at, text); }

    ContentXml xml;
    SkeletonData data;
    Indices bones;
    Indices slots;
    Indices skins;
    Indices clips;
};

}  // namespace

const SkeletonData& SkeletonData::Named(const std::string& name) {
    // Map entries do not move when others are added, so the references given out, and the skin and
    // clip pointers that figures keep, stay valid. A failed read throws before the insertion and
    // is tried again at the next call.
    static std::map<std::string, SkeletonData> loaded;
    if (const auto known = loaded.find(name); known != loaded.end()) return known->second;
    const auto file = Resources::FindFile("Skeletons/" + name + ".xml");
    if (!file) throw ContentError("unknown skeleton \"" + name + "\"");
    return loaded.emplace(name, SkeletonReader(*file).Read()).first->second;
}

const SkeletonSkin* SkeletonData::FindSkin(std::string_view name) const {
    return FindNamed(skins, name);
}

const SkeletonClip* SkeletonData::FindClip(std::string_view name) const {
    return FindNamed(clips, name);
}
