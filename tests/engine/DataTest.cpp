/*
 * Tests the data and platform helpers at their edges: malformed text and numbers, wrong keys,
 * interrupted writes and damaged settings. The tests of files and settings put real files in place
 * and then ask the helpers what they make of them. Within such a test the order counts, as later
 * steps build on what earlier ones left on the disk.
 */
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>

#include "engine/data/Crypto.h"
#include "engine/data/Files.h"
#include "engine/data/Numbers.h"
#include "engine/data/Text.h"
#include "engine/platform/AppSettings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/StoredSettings.h"
#include "engine/resources/Resources.h"
#include "tests/support/Test.h"

namespace fs = std::filesystem;

namespace {

TEST(Text, MalformedUtf8BecomesTheReplacementCharacter) {
    // A byte order mark at the front is dropped. A sequence cut short gives one replacement, and
    // the y behind it survives, while the overlong C0 80 and the surrogate ED A0 80 give one for
    // each byte.
    const std::pair<const char*, const char*> cases[] = {{"\xEF\xBB\xBFé勇😀", "é勇😀"},
                                                         {"\xEF\xBB", "\uFFFD"},
                                                         {"x\xE5\x8By", "x\uFFFDy"},
                                                         {"\xC0\x80", "\uFFFD\uFFFD"},
                                                         {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
                                                         {"", ""}};
    for (const auto& [bytes, text] : cases) EXPECT_EQ(Text::DecodeUtf8(bytes), text);
}

TEST(Numbers, OnlyWholeFiniteNumbersParse) {
    EXPECT_EQ(Numbers::ParseInt(" +12 "), 12);
    EXPECT_EQ(Numbers::ParseFloat("-1.5e2"), -150);
    // The last one is well formed, but too large for a float.
    for (const char* text : {"", "+-1", "1x", "1 2", "0x10", "nan", "inf", "1e99"}) {
        EXPECT_FALSE(Numbers::ParseInt(text)) << text;
        EXPECT_FALSE(Numbers::ParseFloat(text)) << text;
    }
    // One more than a 32-bit int can hold. It stands apart from the list because it is a valid
    // float.
    EXPECT_FALSE(Numbers::ParseInt("2147483648"));
}

TEST(Crypto, MatchesPublishedAndCommandLineResults) {
    EXPECT_EQ(Crypto::Hex(Crypto::Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    // printf hello | openssl enc -aes-128-ecb -K 30313233343536373839616263646566 -base64
    const std::string cipher = Crypto::FromBase64("Z0x+8454yr2c7JwSWCOmOQ==\n").value();
    EXPECT_EQ(Crypto::EncryptAesEcb("hello", "0123456789abcdef"), cipher);
    EXPECT_EQ(Crypto::DecryptAesEcb(cipher, "0123456789abcdef"), "hello");
    // Without its first byte the cipher has 15 bytes, which is no whole block of 16.
    EXPECT_FALSE(Crypto::DecryptAesEcb(cipher.substr(1), "0123456789abcdef"));
    EXPECT_THROW(Crypto::EncryptAesEcb("hello", "short"), std::invalid_argument);

    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
        EXPECT_EQ(Crypto::ToBase64(bytes), text);
        EXPECT_EQ(Crypto::FromBase64(text), bytes);
    }
    // In turn: a length that is no multiple of 4, nothing but padding, padding in the middle, and
    // characters outside the alphabet.
    for (const char* text : {"Zg=", "====", "Z=g=", "Zg!!"}) EXPECT_FALSE(Crypto::FromBase64(text)) << text;
}

TEST(Crypto, ASealOpensOnlyUnchangedAndWithItsKey) {
    const std::string key = Crypto::RandomBytes(32);
    std::string sealed = Crypto::Seal("token", key);
    EXPECT_EQ(Crypto::Unseal(sealed, key), "token");
    // Sealing the same text with the same key again must give other bytes.
    EXPECT_NE(Crypto::Seal("token", key), sealed);
    EXPECT_FALSE(Crypto::Unseal(sealed, Crypto::RandomBytes(32)));
    EXPECT_FALSE(Crypto::Unseal("short", key));
    // A single flipped bit has to be enough for a refusal.
    sealed.back() ^= 1;
    EXPECT_FALSE(Crypto::Unseal(sealed, key));
}

// The kernel kills a process whose write goes past its file size limit, which is a kill in the middle of the write.
TEST(Files, AKillOrAFullDiskLeavesTheOldFileWhole) {
    const std::string path = test::TempFolder() + "/save";
    Files::Write(path, "old");
    for (const bool killed : {true, false}) {
        const pid_t child = fork();
        if (child == 0) {
            const rlimit fileSize{1000, 1000}, none{0, 0};
            setrlimit(RLIMIT_FSIZE, &fileSize);
            setrlimit(RLIMIT_CORE, &none);
            // With the signal ignored, the write past 1000 bytes fails with an error instead of a
            // kill, which stands for the full disk.
            std::signal(SIGXFSZ, killed ? SIG_DFL : SIG_IGN);
            try {
                Files::Write(path, std::string(5000, 'n'));
            } catch (const std::system_error&) {
                // _exit ends the child without running the exit handlers or flushing the buffers
                // it copied from the test's process. Here 0 means that the write threw, and the 1
                // below that it claimed success.
                _exit(0);
            }
            _exit(1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(killed ? WIFSIGNALED(status) : status == 0) << status;
        EXPECT_EQ(Files::Read(path), "old");
    }
    Files::Write(path, "new");
    EXPECT_EQ(Files::Read(path), "new");
}

TEST(Device, DamagedStoredSettingsAreSetAsideAndTheIdentityStays) {
    // Read before the damage is done, to be compared at the end.
    const std::string id = Device::UniqueId();
    const std::string key = Device::Key();
    StoredSettings::Set("FirstLogin", "1");
    EXPECT_EQ(StoredSettings::Get("FirstLogin"), "1");
    for (const auto& file : fs::directory_iterator(Application::DeviceFolder())) {
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
    }

    const std::string path = Application::DeviceFolder() + "/StoredSettings.json";
    test::ExpectError("the stored settings are damaged");
    for (const char* damage : {"{", "["}) {
        // The next look at the settings has to notice the damage and move the file away. The
        // second one gets a new name, so that the first is not overwritten.
        Files::Write(path, damage);
        EXPECT_FALSE(StoredSettings::Has("FirstLogin"));
    }
    EXPECT_EQ(Files::Read(path + ".damaged"), "{");
    EXPECT_EQ(Files::Read(path + ".damaged2"), "[");
    EXPECT_EQ(Device::UniqueId(), id);
    EXPECT_EQ(Device::Key(), key);
}

TEST(AppSettings, TheDataFolderOverridesSingleMembersAndMistakesAreReported) {
    const std::string path = Application::DataFolder() + "/settings.json";
    // Broken JSON, a misspelt member and a member of the wrong type, in that order.
    for (const char* text : {"{", R"({"analyticsHots":"x"})", R"({"analyticsHost":1})"}) {
        Files::Write(path, text);
        EXPECT_THROW(AppSettings::Current(), ContentError) << text;
    }
    // The file names one member only, so the address below has to keep its default. The new
    // contents count at the next call of Current, without a restart.
    Files::Write(path, R"({"signatureKey":"secret"})");
    EXPECT_EQ(AppSettings::Current().signatureKey, "secret");
    EXPECT_EQ(AppSettings::Current().workerServerAddress, "127.0.0.1");
}

}  // namespace
