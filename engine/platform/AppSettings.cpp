/*
 * Builds the settings on first use by laying one settings.json after another over the same struct,
 * so a later file replaces only the members it names. The result is kept for the whole run, so the
 * data folder has to be open before the first call to count.
 */
#include "engine/platform/AppSettings.h"

#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "engine/platform/Application.h"
#include "engine/resources/Resources.h"

BOOST_DESCRIBE_STRUCT(AppSettings, (),
                      (updatePageUrl, localServerRoot, remoteServerRoot, signatureKey, workerServerAddress,
                       packageArchive, analyticsHost, sdkConfigText, sdkDemoConfigText, sdkConfigKey))

namespace {

void ApplyFileIn(const std::string& folder, AppSettings& settings) {
    const std::string path = folder + "/settings.json";
    const auto text = Files::Read(path);
    if (!text) return;
    try {
        const Json::Value given = Json::Parse(*text);
        Json::ReadInto(given, settings);
        // Written back out, the struct shows which names exist, so a misspelt one is reported
        // instead of ignored.
        const Json::Value known = Json::ToValue(settings);
        for (const auto& member : given.items()) {
            if (!known.contains(member.key())) throw Json::Error("unknown setting " + member.key());
        }
    } catch (const Json::Error& error) {
        throw ContentError(path + ": " + error.what());
    }
}

AppSettings Load() {
    AppSettings settings;
    const auto& folders = Resources::Folders();
    // Going backwards lets the folder listed first win over the others; the data folder comes
    // after them all.
    for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) ApplyFileIn(*folder, settings);
    if (!Application::DataFolder().empty()) ApplyFileIn(Application::DataFolder(), settings);
    return settings;
}

}  // namespace

AppSettings& AppSettings::Current() {
    static AppSettings settings = Load();
    return settings;
}
