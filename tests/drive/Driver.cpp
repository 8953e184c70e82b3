/*
 * Carries out a script's commands, one line at a time, against the game. Run takes the command's
 * name off the line and offers it to Prepare, which sets things up before the launch; any other
 * command launches the game first and then goes to Control, Act and Observe in turn until one
 * knows it. They draw their arguments from the same Words, and whatever is left over is an error.
 * Failures travel as exceptions, to which the caller adds the place in the script.
 */
#include "tests/drive/Driver.h"

#include <fmt/core.h>

#include <algorithm>
#include <ranges>

#include "engine/data/Json.h"
#include "engine/data/Text.h"
#include "engine/graphics/Screenshot.h"
#include "game/data/saves/DataManager.h"
#include "game/data/saves/SaveText.h"
#include "tests/drive/DamageMap.h"
#include "tests/support/Frames.h"
#include "tests/support/Screen.h"

// What follows a command's name.
class Driver::Words {
public:
    explicit Words(std::string_view text) : rest(Text::Trim(text)) {}

    bool Empty() const { return rest.empty(); }
    // Of "expect title  Hello there" two calls give "expect" and "title" and leave "Hello there",
    // because the blanks after a word are trimmed away with it.
    std::string Next() {
        if (Empty()) throw std::runtime_error("an argument is missing");
        const std::string word(rest.substr(0, rest.find_first_of(" \t")));
        rest = Text::Trim(rest.substr(word.size()));
        return word;
    }
    template <class T>
    T Number() {
        return Numbers::Parse<T>(Next());
    }
    // Blanks and all; it may be empty.
    std::string Rest() { return std::string(std::exchange(rest, {})); }

private:
    // A view into the line given to the constructor, which must outlive this object.
    std::string_view rest;
};

namespace {

constexpr int kDefaultShotWidth = 540;
constexpr std::size_t kChangesShown = 30;

// False when the record has no such whole-number member.
template <class Record>
bool SetMember(Record& record, Record (*read)(std::string_view), const std::string& member, int number) {
    // The record passes through the text form of a save, so a member can be found by its name. The
    // record is replaced only once the changed text has been read, and stays as it was if reading
    // throws.
    Json::Value json = Json::Parse(SaveText::Write(record));
    if (!json.contains(member) || !json[member].is_number_integer()) return false;
    json[member] = number;
    record = read(Json::Dump(json));
    return true;
}

void SetSavedMember(DataManager& data, const std::string& member, int number) {
    // The player's data come first, so a name that both records have is set there alone.
    if (!SetMember(data.playerData, SaveText::ReadPlayerData, member, number) &&
        !SetMember(data.localData, SaveText::ReadLocalData, member, number)) {
        throw std::runtime_error("the save has no whole-number member " + member);
    }
}

void AwaitGone(const std::string& node) {
    if (!test::RunUntil([&] { return !test::FindVisible(node); })) throw std::runtime_error(node + " is still there");
}

void ExpectText(const std::string& node, const std::string& text) {
    const std::string shown = test::TextOf(node);
    // Blanks around the shown text are forgiven, but the rest must match as a whole. The message
    // quotes it untrimmed.
    if (Text::Trim(shown) != text) throw std::runtime_error(fmt::format("{} shows \"{}\"", node, shown));
}

void ExpectRecord(const std::vector<std::string>& contents, const std::string& text) {
    // One record that holds the text anywhere is enough, so an empty text asks only that there is
    // a record at all.
    if (std::ranges::any_of(contents, [&](const auto& content) { return content.find(text) != content.npos; })) return;
    throw std::runtime_error(contents.empty() ? "the server has no such record" : "the last holds " + contents.back());
}

}  // namespace

test::Player Driver::PlayerNamed(std::string_view name) {
    if (name == "early") return test::EarlyPlayer;
    if (name == "mid") return test::MidPlayer;
    if (name == "late") return test::LatePlayer;
    throw std::invalid_argument("a save is early, mid or late");
}

void Driver::Run(std::string_view line) {
    Words words(line);
    const std::string command = words.Next();
    if (!Prepare(command, words)) {
        Launch();
        if (!Control(command, words) && !Act(command, words) && !Observe(command, words)) {
            throw std::runtime_error("there is no such command");
        }
    }
    // This waits until the command has been carried out, because only its branch knows how many
    // words it takes.
    if (!words.Empty()) throw std::runtime_error("there are too many arguments");
}

void Driver::Launch() {
    // The flag is set before the call, so a launch that throws is not tried again.
    if (!std::exchange(launched, true)) game.Launch();
}

bool Driver::Prepare(std::string_view command, Words& words) {
    if (command == "save") {
        game.Prepare(PlayerNamed(words.Next()));
    } else if (command == "set") {
        const std::string member = words.Next();
        const int number = words.Number<int>();
        game.Prepare(test::NewPlayer, [&](DataManager& data) { SetSavedMember(data, member, number); });
    } else if (command == "developer") {
        game.options.developer = true;
    } else if (command == "scene") {
        game.options.scene = words.Next();
    } else {
        return false;
    }
    // Only a command of this group gets here; for the others false has been returned, so they can
    // still come after the launch.
    if (launched) throw std::runtime_error("it must come before the launch");
    return true;
}

bool Driver::Control(std::string_view command, Words& words) {
    if (command == "start") {
        game.AwaitGameScene();
    } else if (command == "advance") {
        test::RunSeconds(words.Number<float>());
    } else if (command == "pause") {
        game.Pause(words.Number<int>());
    } else if (command == "restart") {
        // The game ends here, while the process goes on until its caller sees RestartWanted.
        // Without an argument the clock moves by 0.
        game.Quit();
        game.MoveClock(words.Empty() ? 0 : words.Number<int>());
        restartWanted = true;
    } else if (command == "server") {
        const std::string change = words.Next();
        if (change != "start" && change != "stop") throw std::runtime_error("the server can start or stop");
        change == "start" ? game.StartServer() : game.StopServer();
    } else {
        return false;
    }
    return true;
}

bool Driver::Act(std::string_view command, Words& words) {
    if (command == "tap") {
        test::Tap(words.Rest());
    } else if (command == "drag") {
        const std::string from = words.Next();
        // The first name is read in a statement of its own: the order in which a call's arguments
        // are evaluated is not fixed, and two calls of Next in one list could swap the names.
        test::Drag(from, words.Next());
    } else if (command == "key") {
        test::PressKey(words.Rest());
    } else if (command == "type") {
        test::TypeText(words.Rest());
    } else {
        return false;
    }
    return true;
}

bool Driver::Observe(std::string_view command, Words& words) const {
    if (command == "wait") {
        test::WaitFor(words.Next());
    } else if (command == "gone") {
        AwaitGone(words.Next());
    } else if (command == "expect") {
        const std::string node = words.Next();
        ExpectText(node, words.Rest());
    } else if (command == "expect-record") {
        const std::vector<std::string> contents = game.Records(words.Next());
        ExpectRecord(contents, words.Rest());
    } else if (command == "tree") {
        fmt::print("{}", test::DescribeScreen());
        // Output into a pipe or a file is held in a buffer, so without the flush it would come
        // late, or be lost if the process died first.
        std::fflush(stdout);
    } else if (command == "shot") {
        const std::string file = words.Next();
        SaveScreenshot(file, words.Empty() ? kDefaultShotWidth : words.Number<int>());
    } else if (command == "damage") {
        const std::string file = words.Next();
        const auto seconds = words.Number<float>();
        // The file and the seconds are read beforehand because the words must be taken in their
        // order: "damage map.png 2 720" watches 2 seconds at a width of 720.
        const DamageMap map = DamageMap::Watch(seconds, words.Empty() ? kDefaultShotWidth : words.Number<int>(), file);
        fmt::print("{} frames: {:.0f} pixels redrawn a frame, {:.1f} % of the window, {:.2f} ms of drawing a frame\n",
                   map.frames, map.pixelsPerFrame, map.shareOfWindow * 100, map.drawingMilliseconds);
        // The changes are already sorted by pixels, so the cut keeps the largest. The pixels are
        // shown as an average over the frames, the times as a total.
        for (const DamageMap::Change& change : map.changes | std::views::take(kChangesShown)) {
            fmt::print("  {:>8.0f} px a frame, changed {:>5} times: {}\n",
                       static_cast<double>(change.pixels) / map.frames, change.changes, change.what);
        }
        std::fflush(stdout);
    } else {
        return false;
    }
    return true;
}
