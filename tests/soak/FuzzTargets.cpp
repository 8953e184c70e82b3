/*
 * Gives the fuzzer four parsers: network frames, saves, CSV tables and the SDK configuration. For
 * each there is a function that makes sample inputs and one that reads an input and tells whether
 * it was accepted. A reader swallows just the exceptions by which its parser refuses; anything
 * else, including a broken rule from Require, leaves it as an exception and counts as a finding.
 * Accepted input is put to further use, since a parser may take something that fails only later.
 */
#include "tests/soak/FuzzTargets.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "app/Wiring.h"
#include "engine/data/Text.h"
#include "engine/platform/AppSettings.h"
#include "engine/resources/Resources.h"
#include "framework/core/QuillonFrameworkException.h"
#include "game/data/ConfigTable.h"
#include "game/data/StaticData.h"
#include "game/data/saves/DataManager.h"
#include "game/data/saves/SaveText.h"
#include "sdk/TavikSDKConfig.h"
#include "sdk/common/TavikCommon.h"
#include "tests/game/net/protocol/FramePeer.h"
#include "tests/harness/GameRun.h"

namespace soak {
namespace {

// The plain logic_error is not caught by the handlers for std::invalid_argument or
// std::out_of_range, which derive from it, so a broken rule is not mistaken for a refusal.
void Require(bool holds, const char* rule) {
    if (!holds) throw std::logic_error(rule);
}

// Refusal comes first because the caller has to name it, while Attempt is deduced. Exceptions of
// other types pass through to the caller.
template <class Refusal, class Attempt>
bool Accepts(Attempt attempt) {
    try {
        attempt();
        return true;
    } catch (const Refusal&) {
        return false;
    }
}

// Frames

// The messages in a stream that arrives in pieces of this size, each as its name and its JSON.
std::vector<std::string> MessagesIn(std::string_view stream, std::size_t piece) {
    std::vector<std::string> messages;
    FrameReader reader;
    while (!stream.empty() && !reader.Broken()) {
        const std::span<char> space = reader.FreeSpace();
        Require(!space.empty(), "the reader always has room");
        // The smallest of the piece, the free space and the rest of the stream is copied, so a
        // piece larger than the reader's room is simply spread over several rounds.
        const std::size_t count = stream.copy(space.data(), std::min(piece, space.size()));
        stream.remove_prefix(count);
        reader.Received(count);
        // One piece may complete several messages, so the reader is emptied before it gets more.
        // Messages that came before the stream broke still count.
        while (const auto frame = reader.Next()) {
            messages.push_back(std::string(frame->message.Name()) + frame->message.ToJson());
        }
    }
    return messages;
}

// The text is cut at its first brace: AckError{"code":2} gives the name AckError and the message
// {"code":2}. Without a brace the whole text is the name and the message is empty.
std::string Framed(std::string_view message) {
    const std::string_view name = message.substr(0, message.find('{'));
    return test::RawFrame(name, message.substr(name.size()));
}

std::vector<std::string> FrameSamples() {
    std::vector<std::string> samples{
        "AckHeart{}",
        R"(AckError{"code":2})",
        R"(AckWebTime{"curTime":"2026-03-10 12:00:00"})",
        R"(AckLogin{"id":1,"name":"","connet":"{\"coin\":5}"})",
        R"(AckRegisterUser{"deviceId":"ab","userId":1,"token":2,"secretKey":3})",
        R"(ReqRegisterUser{"deviceId":"ab","os":"x","dataOverride":false})",
        R"(ReqUpload{"userId":1,"gameName":"Brasklet","contentType":"set","content":"Music_False|"})",
        R"(AckQueryMail{"datas":[{"id":1,"title":"t","enclosures":[{"num":2}],"isRead":true}]})"};
    // The count is taken before the loop because the loop itself lengthens the list. Each sample
    // is framed together with the next one, and the last with the first, so 8 texts become 16
    // samples, half of them streams of two frames.
    for (std::size_t i = 0, count = samples.size(); i < count; ++i) {
        samples.push_back(Framed(samples[i]) + Framed(samples[(i + 1) % count]));
    }
    return samples;
}

// Damage to scrambled bytes seldom leaves JSON, so each input is tried both as a stream and as one frame's message.
bool ReadFrames(const std::string& input) {
    constexpr std::size_t kSmallPiece = 7;
    bool accepted = false;
    for (const std::string& stream : {input, Framed(input)}) {
        const std::vector<std::string> messages = MessagesIn(stream, Frame::kMaxSize);
        // Pieces of 7 bytes cut through names and messages, which must give the same result as
        // pieces of the largest frame size.
        Require(MessagesIn(stream, kSmallPiece) == messages, "how a stream is cut does not matter");
        accepted |= !messages.empty();
    }
    return accepted;
}

// Saves

std::vector<std::string> SaveSamples() {
    Wiring::Assemble({});
    DataManager& data = DataManager::Instance();
    std::vector samples{data.GetPlayerJson(), SaveText::Write(data.localData)};
    test::MidPlayer(data, *DateTime::Parse(test::kStartTime));
    // The lists get entries here, so that the second pair of samples has equipment, gems, dates
    // and artifacts for the mutator to damage.
    data.localData.shopEquipData = std::vector{data.bagEquipData.at(0), data.bagEquipData.at(1)};
    data.playerData.gemDatas = std::vector<GemData>(1);
    data.playerData.signDates = std::vector<std::string>(StaticData::signMaxCount, "2026-03-09 00:00:00");
    data.artifactEquips = {data.bagEquipData.at(2)};
    samples.insert(samples.end(), {data.GetPlayerJson(), SaveText::Write(data.localData)});
    return samples;
}

// Whatever is accepted must also be usable, and be saved as something that loads.
bool ReadSave(const std::string& input) {
    DataManager& data = DataManager::Instance();
    // Both halves are cleared, so that nothing from the previous input decides how this one fares.
    data.playerData = {};
    data.localData = {};
    const bool accepted = Accepts<SaveText::Unreadable>([&] {
        // One target serves two formats, and this word picks the reader. If damage hits the word
        // itself, local data goes to the player data reader, which must cope with that too.
        if (input.find("noviceGuide") == input.npos) {
            data.playerData = SaveText::ReadPlayerData(Text::DecodeUtf8(input));
        } else {
            data.localData = SaveText::ReadLocalData(Text::DecodeUtf8(input));
        }
    });
    if (!accepted) return false;
    // From here on the input counts as good, so an exception is a finding. The first start gets a
    // valid time, and a current time that does not parse becomes a default DateTime.
    data.OninitClass();
    data.playerData.firstTime = std::string(test::kStartTime);
    data.lastTime = DateTime::Parse(data.playerData.curGameTime).value_or(DateTime{});
    data.SetCurTime(*DateTime::Parse(test::kStartTime));
    // These calls stand outside Accepts, so a save that was written from accepted data and cannot
    // be read back is reported.
    SaveText::ReadPlayerData(data.GetPlayerJson());
    SaveText::ReadLocalData(SaveText::Write(data.localData));
    return true;
}

// Tables

std::vector<std::string> TableSamples() {
    constexpr std::size_t kBeginning = 600;
    std::vector<std::string> samples{"id,rate,name\r\n1,0.5,a\r\n\r\n2,1e3,b|c\r\n"};
    for (const char* table : {"BaseMonsterConfig.csv", "BaseEquipConfig.csv", "SuitConfig.csv", "Language.csv"}) {
        // The cut at 600 bytes may fall inside a row, which makes a broken last line part of the
        // samples. A shorter table is taken whole.
        samples.push_back(ConfigReader::Instance().ReadByAssetBundles("config", table).substr(0, kBeginning));
    }
    return samples;
}

// One field each of a whole number, a fraction and a text, so that the reading by attributes has
// to convert all three.
struct Item {
    int id = 0;
    float rate = 0;
    std::string name;

    static std::vector<CsvFieldAttribute<Item>> CsvFields() {
        return {{"id", &Item::id}, {"rate", &Item::rate}, {"name", &Item::name}};
    }
};

// Whether a cell is a number does not matter here, so both results are dropped. What counts is
// that a refusal comes as ContentError and that a float which is accepted is finite.
void ReadCells(const CsvRow& cells) {
    const TableRow row("row", cells);
    for (const auto& [title, cell] : cells) {
        Accepts<ContentError>([&] { row.Ints(title); });
        Accepts<ContentError>([&] { Require(std::isfinite(row.Float(title)), "a number is finite"); });
        Require(cell.find_first_of(",\r\n") == cell.npos, "a cell holds no separator");
    }
}

// The text is parsed twice. Reading it as Items may fail in the three ways caught below without
// any effect on the result; only the plain parse decides whether the input is accepted, and its
// rows then go through ReadCells.
bool ReadTable(const std::string& input) {
    IConfigReader& reader = ConfigReader::Instance();
    const std::string text = Text::DecodeUtf8(input);
    try {
        reader.ParseCsvContentByAttribute<Item>(text);
    } catch (const QuillonFrameworkException&) {  // an empty or repeated title
    } catch (const std::out_of_range&) {          // a missing column or cell
    } catch (const std::invalid_argument&) {      // a cell that is no number
    }
    return Accepts<std::invalid_argument>([&] { std::ranges::for_each(reader.ParseCsvContent(text), ReadCells); });
}

// The SDK's configuration

std::vector<std::string> SdkSamples() {
    const AppSettings& settings = AppSettings::Current();
    return {settings.sdkConfigText,
            TavikCommon::AesDecryptorBase64(settings.sdkConfigText, settings.sdkConfigKey).value()};
}

// Damage to encrypted bytes seldom leaves JSON, so each input is tried both as it is and encrypted.
bool ReadSdkConfig(const std::string& input) {
    bool accepted = false;
    for (const std::string& text :
         {input, TavikCommon::AesEncryptorBase64(input, AppSettings::Current().sdkConfigKey).value()}) {
        const auto config = TavikSDKConfig::parse(text, false, BannerPosition::BottomCenter, false);
        // An accepted configuration must also be able to give its platform information.
        if (config) config->GetPlatformInfo();
        accepted |= config.has_value();
    }
    return accepted;
}

// The names become the names of the tests, so they have to differ and consist of letters and
// digits.
constexpr FuzzTarget kTargets[] = {{"Frames", FrameSamples, ReadFrames},
                                   {"Saves", SaveSamples, ReadSave},
                                   {"Tables", TableSamples, ReadTable},
                                   {"SdkConfig", SdkSamples, ReadSdkConfig}};

}  // namespace

std::span<const FuzzTarget> FuzzTargets() {
    return kTargets;
}

}  // namespace soak
