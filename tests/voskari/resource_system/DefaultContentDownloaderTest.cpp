/*
 * Downloads bundles from a loopback HTTP server and checks what DefaultContentDownloader leaves on
 * disk, in the preferences and in its own tables. The last part of the request path decides how
 * Serve answers, so a test picks a server behaviour by picking a bundle name. The fixture points
 * the process-wide data folder, preferences and reachability at a temporary setting, and its
 * callbacks append outcomes to one list. A test starts a download, steps frames until that list
 * has grown, then reads the files and the handler. Bytes move in real time beside the stepped
 * frames, so waits are bounded by a real clock.
 */
#include "voskari/resource_system/core/DefaultContentDownloader.h"

#include "engine/device/DataFolder.h"
#include "engine/log/Log.h"
#include "engine/net/Reachability.h"
#include "engine/prefs/Preferences.h"
#include "support/CoreTestWorld.h"
#include "support/NetLoopbackHttpServer.h"
#include "support/UtilTempFolder.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>
#include <zlib.h>

namespace {

using namespace std::chrono_literals;
using Voskari::ResourceDomain::Core::DefaultContentDownloader;
using Voskari::ResourceDomain::Core::DownloadHandler;
using Voskari::ResourceDomain::Core::DownloadLimits;
using Voskari::ResourceDomain::Core::IDownloadFileWriter;
using TestSupport::HttpReceived;
using TestSupport::HttpReply;
using TestSupport::LoopbackHttpServer;

// A bundle file of about the given size.
std::string BundleText(const std::string& name, std::size_t size)
{
    // The size covers the filler alone and the JSON around it comes on top: for "good" that is 41
    // more bytes, so 50000 gives a file of 50041.
    std::string filler;
    // The letters run in a cycle, so bytes written at a wrong offset differ from the expected text
    // unless the shift is a multiple of 26.
    for (std::size_t i = 0; filler.size() < size; ++i) {
        filler.push_back(static_cast<char>('a' + i % 26));
    }
    return R"({"name":")" + name + R"(","assets":{"notes.txt":")" + filler + R"("}})";
}

// The inner call with a null buffer gives zlib's starting value, and the outer call adds the whole
// text to it.
std::uint32_t Crc(const std::string& text)
{
    return static_cast<std::uint32_t>(
        crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size())));
}

// A file that cannot be opened gives a marker text, so it never compares equal to an empty file.
// The state tested is that of the input stream: copying an empty file sets the fail bit on the
// output stream only.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return file ? text.str() : std::string("<missing>");
}

// Replaces an existing file. The temporary stream is closed at the end of the statement, so the
// bytes are out before the caller goes on. It makes no folders, so the parent must exist.
void WriteFile(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// A file that writes slowly, or refuses to write past a limit (a full disk).
class TestDisk final : public IDownloadFileWriter
{
public:
    TestDisk(std::chrono::milliseconds delay, std::int64_t room) : _delay(delay), _room(room) {}
    bool Open(const std::filesystem::path& path) override { return _disk->Open(path); }
    std::int64_t Length() const override { return _disk->Length(); }
    bool Truncate() override { return _disk->Truncate(); }
    bool Write(const std::uint8_t* data, std::size_t size) override
    {
        // The pause comes before the room is checked, so a refused block costs the calling thread
        // the same time as an accepted one.
        std::this_thread::sleep_for(_delay);
        // The length already written counts against the room, and a block is taken whole or not at
        // all: with 8000 of 8192 bytes used, 192 more still fit and 193 are refused.
        if (_disk->Length() + static_cast<std::int64_t>(size) > _room) {
            return false;
        }
        return _disk->Write(data, size);
    }
    bool Flush() override { return _disk->Flush(); }
    bool Close() override { return _disk->Close(); }

private:
    // The real writer sits underneath, so accepted bytes reach the disk and the finished file can
    // be compared.
    std::unique_ptr<IDownloadFileWriter> _disk = Voskari::ResourceDomain::Core::MakeDiskFileWriter();
    std::chrono::milliseconds _delay;
    std::int64_t _room;
};

// 50041 bytes here and 300042 in the next one. Several expectations below are derived from these
// sizes, so changing them shifts the numbers in the ranged, truncated and slow cases.
const std::string kGood = BundleText("good", 50000);
const std::string kLarge = BundleText("large", 300000);

// What the test server serves under /b/: each name is a way of answering.
HttpReply Serve(const HttpReceived& request)
{
    // Both /b/good and the redirect's /files/target shrink to their last part. Without a slash,
    // npos + 1 wraps round to 0 and the whole target is the name.
    const std::string name = request.target.substr(request.target.rfind('/') + 1);
    const bool head = request.method == "HEAD";
    HttpReply reply;
    // The client must take neither its type nor its file name from these headers; the first test
    // checks that stored files begin with the bundle's own name.
    reply.headers = {{"Content-Type", "application/x-whatever"}, {"Content-Disposition", "attachment; filename=\"../../x.sh\""}};
    reply.pieceSize = 4096;
    if (name == "good" || name == "target") {
        reply.body = kGood;
    } else if (name == "large" || name == "slowbody") {
        reply.body = kLarge;
        // 300042 bytes make 147 pieces of 2048, so a pause of 2 ms for each spreads the body over
        // roughly 0.3 s, long enough to be stopped halfway.
        reply.pieceSize = 2048;
        reply.pieceDelay = 2ms;
    } else if (name == "truncated") {
        // The HEAD is honest, but the GET promises 50041 bytes and sends 20000. The length is
        // added by hand below because it must disagree with the body.
        reply.body = head ? kGood : kGood.substr(0, 20000);
        reply.contentLength = head;
        if (!head) {
            reply.headers.push_back({"Content-Length", std::to_string(kGood.size())});
        }
    } else if (name == "missing") {
        return {404, {}, "not here", 0, false, true};
    } else if (name == "slow") {
        reply.body = kGood;
        // The HEAD is answered and the GET is not, so the transfer gets under way and only the
        // stall timeout can end it.
        reply.neverAnswer = !head;
    } else if (name == "moved") {
        // This returns for HEAD and GET alike, so a client has to follow the redirect for both.
        return {302, {{"Location", "/files/target"}}, "", 0, false, true};
    } else if (name == "unsized") {
        reply.body = kGood;
        // Neither answer tells a length, so the client cannot know when the file is whole. For
        // "getsized" the GET alone tells it.
        reply.contentLength = false;
    } else if (name == "getsized") {
        reply.body = kGood;
        reply.contentLength = !head;
    } else if (name == "ranged" || name == "unranged") {
        reply.body = kGood;
        const std::string range = request.Header("Range");
        // "unranged" skips this branch and sends the whole file without a 206, as a server that
        // ignores ranges does.
        if (name == "ranged" && range.rfind("bytes=", 0) == 0) {
            // The number ends at the dash: "bytes=12345-" gives 12345.
            const std::size_t from = std::stoul(range.substr(6));
            reply.status = 206;
            // The last position is inclusive, hence the minus one: from 12345 the header reads
            // "bytes 12345-50040/50041".
            reply.headers.push_back({"Content-Range", "bytes " + std::to_string(from) + "-" +
                                                          std::to_string(kGood.size() - 1) + "/" +
                                                          std::to_string(kGood.size())});
            reply.body = kGood.substr(from);
        }
    } else {
        return {404, {}, "", 0, false, true};
    }
    // The unsized and getsized HEADs pass here too, but their contentLength stays false, so the
    // body set here does not give them a length. "moved" and "missing" have returned already.
    if (head && name != "truncated") {
        // The HEAD answers with the length of the whole file.
        reply.body = name == "large" || name == "slowbody" ? kLarge : kGood;
    }
    return reply;
}

// The downloader is a local of the test body, so it is destroyed before TearDown closes the
// preferences and clears the data folder. Its callbacks capture the fixture, which outlives it as
// well.
class DownloaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::DataFolder::SetPath(_folder.Path());
        // The preferences are shared by the whole process. Opening them on a file in this test's
        // own folder keeps download records from passing from one test to another.
        ASSERT_TRUE(Engine::Preferences::Shared().Open(_folder / "preferences.json").Ok());
        Engine::Net::Reachability::SetOverride(true);
    }
    void TearDown() override
    {
        // Reachability, preferences and data folder are process-wide, so they are put back for
        // whatever test runs next.
        Engine::Net::Reachability::SetOverride(std::nullopt);
        Engine::Preferences::Shared().Close();
        Engine::DataFolder::SetPath({});
    }

    std::unique_ptr<DefaultContentDownloader> Make(int parallel = 4, DownloadLimits limits = {},
                                                   Voskari::ResourceDomain::Core::DownloadFileFactory files = {})
    {
        auto downloader = std::make_unique<DefaultContentDownloader>(parallel, limits, std::move(files));
        // The callbacks are registered before Initialization, so no outcome can be missed. They
        // append to a list without a lock and therefore have to run on the thread that steps the
        // frames.
        downloader->RegisterForCallbacks(
            [this](const std::string& name) { ended.push_back("complete:" + name); },
            [this](const std::string& name) { ended.push_back("failed:" + name); });
        // The false turns auto-download off: a queued bundle then waits until ForceDownload asks
        // for it.
        downloader->Initialization(_server.Url("/b/"), false);
        return downloader;
    }

    // Steps frames until the condition holds (for at most 20 s of real time).
    bool RunUntil(const std::function<bool()>& condition)
    {
        // The condition is tested before the first step, so one that already holds costs no frame.
        // A timeout gives false, which callers turn into a failed assertion.
        const auto until = std::chrono::steady_clock::now() + 20s;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > until) {
                return false;
            }
            _world.Step(1);
            // Without this sleep the loop would spin through frames while the sockets and threads
            // had hardly moved.
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    // No downloads, no record of any, nothing heard.
    void Fresh()
    {
        // In the loops this runs after the previous turn's downloader has been destroyed, so no
        // transfer still writes into the folder removed here. The server's list of requests is not
        // cleared.
        ended.clear();
        Engine::Preferences::Shared().DeleteAll();
        std::filesystem::remove_all(_folder / "DownloadContent");
    }

    bool RunUntilEnded(std::size_t count = 1)
    {
        // The count is of entries since the list was last cleared. A second wait in one test needs
        // ended.clear() or a higher count, or it returns at once.
        return RunUntil([&] { return ended.size() >= count; });
    }

    std::size_t RequestsFor(const std::string& name) const
    {
        std::size_t count = 0;
        for (const HttpReceived& request : _server.Received()) {
            count += request.target.ends_with("/" + name) ? 1 : 0;
        }
        return count;
    }

    Engine::LogCapture _log;
    // Declared before the world and the server, so it is destroyed after both.
    TestSupport::TempFolder _folder;
    Engine::Testing::CoreTestWorld _world;
    LoopbackHttpServer _server{&Serve};
    std::vector<std::string> ended;
};

TEST_F(DownloaderTest, ABundleIsKeptOnlyWhenAllItsBytesAndItsChecksumAreThere)
{
    struct Case
    {
        std::string name;
        std::uint32_t crc;
        bool complete;
        const char* stored; // the stored file's content after the download
        bool started;       // what onStart said
    };
    // A crc of 0 asks for no check, while Crc(kGood) + 1 fails on the same bytes that pass with
    // the right value. Only "missing" reports that it did not start, as its HEAD already gets a
    // 404; the other failures come after the start.
    const std::vector<Case> cases = {
        {"good", Crc(kGood), true, kGood.c_str(), true},
        {"good", 0, true, kGood.c_str(), true},
        {"moved", 0, true, kGood.c_str(), true}, // a redirect is followed; the name stays ours
        {"getsized", 0, true, kGood.c_str(), true}, // a HEAD without a length is not complete at once
        {"truncated", 0, false, "old", true},
        {"good", Crc(kGood) + 1, false, "old", true},
        {"missing", 0, false, "old", false},
        {"unsized", 0, false, "old", true},
        {"slow", 0, false, "old", true},
    };
    DownloadLimits limits;
    // Ends the "slow" case after about a second, well inside the 20 s of RunUntil.
    limits.stallTimeout = 1s;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " crc " + std::to_string(c.crc));
        Fresh();
        auto downloader = Make(4, limits);
        // A failed download must leave this text and a finished one must replace it. The
        // downloader has to be made first, since Fresh removed the folder and this write makes
        // none.
        WriteFile(downloader->BundleFile(c.name), "old");
        // ForceDownload takes no checksum, so this request is what tells the downloader about
        // c.crc.
        EXPECT_FALSE(downloader->RequestContentAsync(c.name, c.crc, nullptr)) << "queued";
        // Stays empty if the callback never runs, and an empty optional equals neither true nor
        // false, so a lost call fails the check too.
        std::optional<bool> started;
        downloader->ForceDownload(c.name, [&started](bool value) { started = value; });
        ASSERT_TRUE(RunUntilEnded());
        // The whole list is compared, so a second report for the same download would fail here.
        EXPECT_EQ(ended, std::vector<std::string>{(c.complete ? "complete:" : "failed:") + c.name});
        EXPECT_EQ(started, c.started);
        EXPECT_EQ(ReadFile(downloader->BundleFile(c.name)), c.stored);
        // In the failed cases the old file is still on disk, so the file alone must not count as
        // stored content.
        EXPECT_EQ(downloader->IsContentExist(c.name), c.complete);
        if (c.complete) {
            EXPECT_EQ(downloader->GetDownloadProgress(c.name), 1.0f);
        } else {
            EXPECT_LT(downloader->GetDownloadProgress(c.name), 1.0f);
        }
        EXPECT_EQ(downloader->DownloadTableCount(), c.complete ? 0 : 1) << "a stopped handler stays";
        EXPECT_TRUE(std::filesystem::is_directory(_folder / "DownloadContent"));
        // Only the stored file and possibly a part lie in the folder: the server's file name is not used.
        for (const auto& entry : std::filesystem::directory_iterator(_folder / "DownloadContent")) {
            // rfind from position 0 is a test for a prefix, which lets both the stored file and
            // its ".part" through.
            EXPECT_EQ(entry.path().filename().string().rfind(c.name + ".octet-stream", 0), 0u)
                << entry.path();
        }
    }
    EXPECT_FALSE(std::filesystem::exists(_folder / "x.sh"));
}

TEST_F(DownloaderTest, ABundleOverTheSizeLimitIsRefusedWhetherTheHeadOrTheGetTellsItsLength)
{
    DownloadLimits limits;
    // Far below the 50041 bytes of either bundle, so both must be refused.
    limits.maxBundleBytes = 1000;
    for (const std::string& name : {std::string("good"), std::string("getsized")}) {
        SCOPED_TRACE(name);
        Fresh();
        auto downloader = Make(4, limits);
        std::optional<bool> started;
        downloader->ForceDownload(name, [&started](bool value) { started = value; });
        ASSERT_TRUE(RunUntilEnded());
        EXPECT_EQ(ended.back(), "failed:" + name);
        // "good" tells its length in the HEAD and is refused before it starts. "getsized" has a
        // HEAD without one, so it starts and is refused once the GET names the size.
        EXPECT_EQ(started, name == "getsized") << "a HEAD length over the limit stops at once";
        EXPECT_FALSE(std::filesystem::exists(downloader->BundleFile(name)));
        EXPECT_LE(downloader->FindHandler(name)->CurrentPos(), 1000);
    }
}

TEST_F(DownloaderTest, QueuedBundlesStartByThemselvesWithAutoDownloadOnceTheNetworkIsThere)
{
    // With one transfer at a time, only one of the two queued bundles may enter the table.
    auto downloader = Make(1);
    EXPECT_FALSE(downloader->RequestContentAsync("good", 0, nullptr));
    EXPECT_FALSE(downloader->RequestContentAsync("moved", 0, nullptr));
    // The network goes away before auto-download is switched on, so the steps that follow show
    // that queued work waits.
    Engine::Net::Reachability::SetOverride(false);
    downloader->Initialization(_server.Url("/b/"), true);
    EXPECT_EQ(downloader->DownloadTableCount(), 1) << "added, not started";
    downloader->RefreshContentsDownloadState();
    _world.Step(3);
    // Not even a HEAD went out while the network was away.
    EXPECT_TRUE(_server.Received().empty());

    Engine::Net::Reachability::SetOverride(true);
    downloader->RefreshContentsDownloadState();
    // One at a time: the second starts when the first completes.
    ASSERT_TRUE(RunUntilEnded(2));
    EXPECT_EQ(ended, (std::vector<std::string>{"complete:good", "complete:moved"}));
    EXPECT_TRUE(downloader->DownloadList().empty());
    EXPECT_EQ(downloader->DownloadTableCount(), 0);
}

TEST(DownloadHandler, AContentRangeGivesItsFirstByteAndATotalThatHoldsIt)
{
    struct Case
    {
        const char* text;
        std::int64_t first; // -1: refused
        std::optional<std::int64_t> total;
    };
    // In "5-9/3" the total does not reach byte 5, so the total is dropped but the first byte is
    // kept. The twenty nines exceed a 64-bit signed number, and that refuses the whole text.
    const Case cases[] = {
        {"bytes 100-199/200", 100, 200}, {"bytes 0-9/*", 0, std::nullopt}, {"bytes 5-9/3", 5, std::nullopt},
        {"bytes -5-9/20", -1, std::nullopt}, {"bytes 5/20", -1, std::nullopt}, {"items 0-9/10", -1, std::nullopt},
        {"bytes 5-9", -1, std::nullopt}, {"bytes 99999999999999999999-1/2", -1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto range = DownloadHandler::ParseContentRange(c.text);
        ASSERT_EQ(range.has_value(), c.first >= 0);
        if (range) {
            EXPECT_EQ(range->first, c.first);
            EXPECT_EQ(range->total, c.total);
        }
    }
}

TEST_F(DownloaderTest, ANameThatCouldLeaveTheFolderOrChangeTheAddressIsRefused)
{
    auto downloader = Make();
    // Some names would climb out of the folder, others would change the address: "?" and "#" end
    // the path, and "%2e%2e" decodes to "..". The rest try an empty name, a hidden one, a line
    // break, 129 letters and bytes outside ASCII.
    for (const std::string& name : std::vector<std::string>{"", ".", "..", "../good", "a/b", "a\\b", ".hidden", "%2e%2e", "good?x=1",
                                   "good#", "bundle\nname", std::string(129, 'a'), "caf\xc3\xa9"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(downloader->RequestContentAsync(name, 0, nullptr));
        std::optional<bool> started;
        downloader->ForceDownload(name, [&started](bool value) { started = value; });
        // No frame has been stepped, so the refusal has to arrive within the call itself.
        EXPECT_EQ(started, false);
    }
    EXPECT_TRUE(downloader->DownloadList().empty());
    EXPECT_EQ(downloader->DownloadTableCount(), 0);
    // Gives a name that was queued by mistake the chance to reach the server before the list is
    // checked.
    _world.Step(2);
    EXPECT_TRUE(_server.Received().empty());
    EXPECT_TRUE(DefaultContentDownloader::IsSafeBundleName("enemies_2-hd.v3"));
}

TEST_F(DownloaderTest, APartIsResumedFromItsLengthOrStartedOverWhenTheServerSendsTheWholeFile)
{
    for (const std::string name : {"ranged", "unranged"}) {
        SCOPED_TRACE(name);
        auto downloader = Make();
        // "ranged" gets a true beginning of the file and only needs the other 37696 bytes.
        // "unranged" gets wrong bytes, so appending to them or keeping them would spoil the
        // result; only starting over gives kGood.
        WriteFile(downloader->BundleFile(name).string() + ".part",
                  name == "ranged" ? kGood.substr(0, 12345) : std::string(12345, 'x'));
        downloader->ForceDownload(name, nullptr);
        ASSERT_TRUE(RunUntilEnded());
        EXPECT_EQ(ended.back(), "complete:" + name);
        EXPECT_EQ(ReadFile(downloader->BundleFile(name)), kGood);
        EXPECT_FALSE(std::filesystem::exists(downloader->BundleFile(name).string() + ".part"));
        // A part of 12345 bytes holds positions 0 to 12344, so the request begins at 12345.
        EXPECT_EQ(_server.Received().back().Header("Range"), "bytes=12345-");
        ended.clear();
    }
}

TEST_F(DownloaderTest, ASlowDiskSlowsTheReaderAndAFullDiskStopsIt)
{
    struct Case
    {
        std::chrono::milliseconds delay;
        std::int64_t room;
        bool complete;
    };
    // The first room is far more than the 300042 bytes need, so only the delay matters; the second
    // is used up early.
    for (const Case& c : {Case{1ms, 1 << 30, true}, Case{0ms, 8192, false}}) {
        SCOPED_TRACE(c.complete ? "slow disk" : "full disk");
        Fresh();
        auto downloader =
            Make(4, {}, [c]() { return std::make_unique<TestDisk>(c.delay, c.room); });
        downloader->ForceDownload("large", nullptr);
        // Looked up while the transfer is still in the table, because a completed one leaves it.
        // The checks below read through this pointer, so the downloader must stay alive until they
        // are done.
        const DownloadHandler* handler = downloader->FindHandler("large");
        ASSERT_NE(handler, nullptr);
        ASSERT_TRUE(RunUntilEnded());
        EXPECT_EQ(ended.back(), (c.complete ? "complete:" : "failed:") + std::string("large"));
        // The bounded queue: the reader never ran far ahead of the writer.
        EXPECT_LE(handler->BuffersMade(), DownloadHandler::QUEUE_CAPACITY + DownloadHandler::PREMADE_BUFFERS + 2);
        if (c.complete) {
            EXPECT_EQ(ReadFile(downloader->BundleFile("large")), kLarge);
        } else {
            EXPECT_LT(handler->DownloadBytes(), static_cast<std::int64_t>(kLarge.size())) << "the reader stopped";
            // TestDisk refuses a block whole, so the position may end below 8192 but not above it.
            EXPECT_LE(handler->CurrentPos(), 8192);
            EXPECT_FALSE(std::filesystem::exists(downloader->BundleFile("large")));
            EXPECT_FALSE(downloader->IsContentExist("large"));
        }
    }
}

TEST_F(DownloaderTest, ATransferStoppedInTheMiddleEndsItsThreadsAndIsResumedLater)
{
    auto downloader = Make();
    downloader->ForceDownload("slowbody", nullptr);
    const DownloadHandler* handler = downloader->FindHandler("slowbody");
    // Waits for a real part on disk, about ten of the 147 pieces, before stopping.
    ASSERT_TRUE(RunUntil([&] { return handler->CurrentPos() > 20000; }));
    downloader->StopAndClearAll();
    // The table is empty at once, while the failure itself is reported in a later frame.
    EXPECT_EQ(downloader->DownloadTableCount(), 0);
    ASSERT_TRUE(RunUntilEnded());
    EXPECT_EQ(ended.back(), "failed:slowbody");
    const auto part = downloader->BundleFile("slowbody").string() + ".part";
    const std::string kept = ReadFile(part);
    ASSERT_GT(kept.size(), 20000u);
    // What was kept must be an exact beginning of the file, or resuming from its length would join
    // the wrong bytes.
    EXPECT_EQ(kept, kLarge.substr(0, kept.size()));

    // The server honours no range here, so the resumed transfer starts over and still ends whole.
    ended.clear();
    downloader->ForceDownload("slowbody", nullptr);
    ASSERT_TRUE(RunUntilEnded());
    EXPECT_EQ(ended.back(), "complete:slowbody");
    EXPECT_EQ(_server.Received().back().Header("Range"), "bytes=" + std::to_string(kept.size()) + "-");
    EXPECT_EQ(ReadFile(downloader->BundleFile("slowbody")), kLarge);
}

TEST_F(DownloaderTest, AStoredBundleLoadsWithoutTheNetworkAndADamagedOneIsQueuedAgain)
{
    auto downloader = Make();
    EXPECT_EQ(downloader->GetDownloadProgress("good"), -1.0f) << "never seen";
    const std::string text = BundleText("good", 100);
    WriteFile(downloader->BundleFile("good"), text);
    // Both files hold the same text, so only the checksum given with the request tells the damaged
    // one.
    WriteFile(downloader->BundleFile("broken"), text);
    // A stored file together with a 1 under the bundle's name stands for a download completed in
    // an earlier run.
    Engine::Preferences::Shared().SetInt("good", 1);
    Engine::Preferences::Shared().SetInt("broken", 1);
    EXPECT_EQ(downloader->GetDownloadProgress("good"), 1.0f) << "completed earlier";

    std::map<std::string, std::string> loaded;
    // The bundle belongs to the callback and is gone when it returns, so only its name is copied
    // out.
    auto record = [&loaded](std::unique_ptr<Voskari::ResourceDomain::Data::ContentBundle> bundle,
                            const std::string& name) { loaded[name] = bundle ? bundle->Name() : "(none)"; };
    EXPECT_TRUE(downloader->RequestContentAsync("good", Crc(text), record));
    // Flipping the lowest bit always gives another checksum.
    EXPECT_TRUE(downloader->RequestContentAsync("broken", Crc(text) ^ 1, record));
    ASSERT_TRUE(RunUntil([&] { return loaded.size() == 2; }));
    EXPECT_EQ(loaded["good"], "good");
    EXPECT_EQ(loaded["broken"], "(none)");
    EXPECT_FALSE(std::filesystem::exists(downloader->BundleFile("broken")));
    EXPECT_FALSE(Engine::Preferences::Shared().HasKey("broken"));
    // The damaged file and its record are gone and the name waits in the queue. Auto-download is
    // off, so nothing is requested yet.
    EXPECT_EQ(downloader->DownloadList(), std::vector<std::string>{"broken"});
    EXPECT_TRUE(_server.Received().empty());

    downloader->RemoveContext("good");
    // 0 and not -1: a removed bundle is told apart from one never seen.
    EXPECT_EQ(downloader->GetDownloadProgress("good"), 0.0f);
    EXPECT_FALSE(downloader->IsContentExist("good"));
}

TEST_F(DownloaderTest, ForceDownloadOverTheCountStopsTheEarliestTransferAndPoolsItOnceEnded)
{
    auto downloader = Make(1);
    downloader->ForceDownload("slowbody", nullptr);
    // Moves the clock between the starts, so that the transfers have different times and the
    // earliest one is clear.
    _world.WallClockNow().Advance(1s);
    downloader->ForceDownload("large", nullptr);
    _world.WallClockNow().Advance(1s);
    // With a count of 1 the second forced transfer still runs beside the first; it is the third
    // that pushes one out.
    EXPECT_EQ(downloader->DownloadTableCount(), 2);
    downloader->ForceDownload("good", nullptr);
    EXPECT_EQ(downloader->FindHandler("slowbody"), nullptr) << "the earliest went";
    EXPECT_NE(downloader->FindHandler("large"), nullptr);
    // The two outcomes may come in either order and "large" may end between them, so both are
    // searched for instead of comparing the list.
    ASSERT_TRUE(RunUntil([&] {
        return std::find(ended.begin(), ended.end(), "complete:good") != ended.end() &&
               std::find(ended.begin(), ended.end(), "failed:slowbody") != ended.end();
    }));
    downloader.reset(); // stops the transfer still running and waits for it
}

} // namespace
