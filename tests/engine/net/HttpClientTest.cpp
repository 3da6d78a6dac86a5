/*
 * Runs HttpClient against a small server on the local machine and checks what each kind of
 * exchange reports. Route picks the reply from the request target, and the server records what it
 * received, so a test can look at both ends. A response keeps transport errors apart from HTTP
 * statuses: a 404 has no transport error, but is still not Ok. Bodies go to a sink if one is given
 * and the exchange succeeds, otherwise into the response.
 */
#include "engine/net/HttpClient.h"

#include "engine/net/Reachability.h"
#include "support/NetLoopbackHttpServer.h"

#include <atomic>
#include <gtest/gtest.h>
#include <string>

namespace {

using namespace Engine::Net;
using TestSupport::HttpReceived;
using TestSupport::HttpReply;
using TestSupport::LoopbackHttpServer;
using namespace std::chrono_literals;

// The letters repeat every 26 bytes and 7000 is not a multiple of 26, so a lost piece of the body
// shifts the letters and shows up in the comparison.
std::string LargeBody()
{
    std::string body;
    for (int i = 0; i < 100000; ++i)
        body.push_back(static_cast<char>('a' + i % 26));
    return body;
}

// Targets that match no branch get the 404 at the end, which is what the tests for /missing rely
// on.
HttpReply Route(const HttpReceived& request)
{
    if (request.target == "/bundle") {
        HttpReply reply;
        reply.body = LargeBody();
        reply.pieceSize = 7000;
        // The Range header is only echoed, not obeyed: the reply is still the full body, so the
        // test can check that the header arrived.
        reply.headers = {{"Content-Type", "application/octet-stream"},
                         {"X-Range-Seen", request.Header("Range")}};
        return reply;
    }
    if (request.target == "/moved")
        return {302, {{"Location", "/bundle"}}, "", 0, false, true};
    if (request.target == "/elsewhere")
        return {302, {{"Location", "file:///etc/passwd"}}, "", 0, false, true};
    if (request.target == "/silent") {
        HttpReply reply;
        reply.neverAnswer = true;
        return reply;
    }
    if (request.target == "/unsized")
        return {200, {}, "no length", 0, false, false};
    return {404, {{"Content-Type", "text/plain"}}, "not here", 0, false, true};
}

class HttpClientTest : public ::testing::Test
{
protected:
    // The fixture is built anew for each test, so every test starts with its own server and an
    // empty list of received requests.
    LoopbackHttpServer server{&Route};
};

TEST_F(HttpClientTest, HeadGivesStatusHeadersAndLength)
{
    HttpRequest request{server.Url("/bundle")};
    request.headers = {{"X-Probe", "1"}};
    const HttpResponse response = HttpClient::Head(request);
    EXPECT_EQ(response.error, TransportError::None) << response.errorMessage;
    EXPECT_EQ(response.status, 200);
    EXPECT_TRUE(response.Ok());
    // The length comes from the reply's headers, as a HEAD reply carries no body.
    EXPECT_EQ(response.contentLength, 100000);
    // The server sent Content-Type, so the lookup must ignore case.
    EXPECT_EQ(response.Header("content-type"), "application/octet-stream");
    EXPECT_FALSE(response.Header("Content-Disposition").has_value());
    EXPECT_TRUE(response.body.empty());
    // The assertion stops the test here if nothing arrived, before index 0 is read.
    ASSERT_EQ(server.Received().size(), 1u);
    EXPECT_EQ(server.Received()[0].method, "HEAD");
    EXPECT_EQ(server.Received()[0].Header("X-Probe"), "1");
}

TEST_F(HttpClientTest, GetStreamsTheBodyInChunksWithRequestHeaders)
{
    HttpRequest request{server.Url("/bundle")};
    request.headers = {{"Range", "bytes=10-"}};
    std::string received;
    int chunks = 0;
    const HttpResponse response = HttpClient::Get(request, [&](Engine::ByteSpan chunk) {
        received.append(reinterpret_cast<const char*>(chunk.data()), chunk.size());
        ++chunks;
        return true;
    });
    EXPECT_TRUE(response.Ok()) << response.errorMessage;
    EXPECT_EQ(received, LargeBody());
    EXPECT_GT(chunks, 1);
    // What the sink took is not stored a second time in the response.
    EXPECT_TRUE(response.body.empty());
    EXPECT_EQ(response.Header("X-Range-Seen"), "bytes=10-");

    // Without a sink the body is collected; redirects are followed and the last headers kept.
    const HttpResponse moved = HttpClient::Get(HttpRequest{server.Url("/moved")});
    EXPECT_TRUE(moved.Ok());
    EXPECT_EQ(moved.body.size(), 100000u);
    EXPECT_EQ(moved.Header("Content-Type"), "application/octet-stream");
    EXPECT_FALSE(moved.Header("Location").has_value());

    const HttpResponse unsized = HttpClient::Get(HttpRequest{server.Url("/unsized")});
    EXPECT_TRUE(unsized.Ok());
    EXPECT_EQ(unsized.body, "no length");
    // This reply states no length, so the field is empty rather than 0.
    EXPECT_FALSE(unsized.contentLength.has_value());
}

TEST_F(HttpClientTest, TheBodyStartSeesTheFinalStatusAndHeadersOnceAndMayStopTheTransfer)
{
    HttpRequest request{server.Url("/moved")};
    std::vector<std::string> starts;
    // Starting at 1 makes the later check for 0 prove that the callback ran and saw no bytes yet.
    std::size_t bytesAtStart = 1;
    std::size_t received = 0;
    request.onBodyStart = [&](long status, const std::vector<HttpHeader>& headers) {
        // The last header's name tells the replies apart: /bundle ends with X-Range-Seen, while
        // the redirect has only Location.
        starts.push_back(std::to_string(status) + " " + (headers.empty() ? "" : headers.back().name));
        bytesAtStart = received;
        return true;
    };
    const HttpResponse response = HttpClient::Get(request, [&](Engine::ByteSpan chunk) {
        received += chunk.size();
        return true;
    });
    EXPECT_TRUE(response.Ok());
    EXPECT_EQ(starts, std::vector<std::string>{"200 X-Range-Seen"}) << "after the redirect, before any byte";
    EXPECT_EQ(bytesAtStart, 0u);

    // Returning false here ends the transfer as Cancelled before the sink gets a byte.
    request.onBodyStart = [](long, const std::vector<HttpHeader>&) { return false; };
    received = 0;
    const HttpResponse stopped = HttpClient::Get(request, [&](Engine::ByteSpan chunk) {
        received += chunk.size();
        return true;
    });
    EXPECT_EQ(stopped.error, TransportError::Cancelled);
    EXPECT_EQ(received, 0u);
}

TEST_F(HttpClientTest, NotFoundIsACompletedExchangeAndSkipsTheSink)
{
    bool sinkCalled = false;
    const HttpResponse response = HttpClient::Get(HttpRequest{server.Url("/missing")}, [&](Engine::ByteSpan) {
        sinkCalled = true;
        return true;
    });
    EXPECT_EQ(response.error, TransportError::None);
    EXPECT_EQ(response.status, 404);
    EXPECT_FALSE(response.Ok());
    EXPECT_FALSE(sinkCalled);
    // The error text is still available, because it goes into the response when the sink is
    // skipped.
    EXPECT_EQ(response.body, "not here");

    const HttpResponse head = HttpClient::Head(HttpRequest{server.Url("/missing")});
    EXPECT_EQ(head.status, 404);
    EXPECT_FALSE(head.Ok());
}

TEST_F(HttpClientTest, TransportFailuresAreClassified)
{
    HttpRequest silent{server.Url("/silent")};
    silent.totalTimeout = 300ms;
    const HttpResponse timedOut = HttpClient::Get(silent);
    EXPECT_EQ(timedOut.error, TransportError::Timeout) << timedOut.errorMessage;
    // No reply arrived, so there is no status to report and it stays 0.
    EXPECT_EQ(timedOut.status, 0);
    EXPECT_FALSE(timedOut.errorMessage.empty());

    // Nothing listens on this port, so connecting fails at once instead of running into a timeout.
    const std::string refusedUrl =
        "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::UnusedPort()) + "/";
    const HttpResponse refused = HttpClient::Head(HttpRequest{refusedUrl});
    EXPECT_EQ(refused.error, TransportError::ConnectionError) << refused.errorMessage;
    EXPECT_FALSE(refused.Ok());

    // Schemes other than http(s) are refused, also behind a redirect, and before anything is sent.
    const std::size_t before = server.Received().size();
    EXPECT_EQ(HttpClient::Get(HttpRequest{"file:///etc/passwd"}).error, TransportError::ProtocolError);
    EXPECT_EQ(server.Received().size(), before);
    const HttpResponse redirected = HttpClient::Get(HttpRequest{server.Url("/elsewhere")});
    EXPECT_EQ(redirected.error, TransportError::ProtocolError) << redirected.errorMessage;
    EXPECT_TRUE(redirected.body.empty());

    HttpRequest injected{server.Url("/bundle")};
    // A line break inside a value would end the header and start another one, so the request is
    // refused.
    injected.headers = {{"X-Evil", "1\r\nHost: other"}};
    EXPECT_EQ(HttpClient::Head(injected).error, TransportError::ProtocolError);
    // The one extra request is the one to /elsewhere; neither the file URL nor the request with
    // the line break reached the server.
    EXPECT_EQ(server.Received().size(), before + 1);
}

TEST_F(HttpClientTest, SinkOrCancelFlagStopsTheTransfer)
{
    int chunks = 0;
    const HttpResponse stopped = HttpClient::Get(HttpRequest{server.Url("/bundle")}, [&](Engine::ByteSpan) {
        ++chunks;
        return false;
    });
    EXPECT_EQ(stopped.error, TransportError::Cancelled);
    // The sink refused the first chunk and was not called again.
    EXPECT_EQ(chunks, 1);

    // The flag is set before the call, so the request to the silent server ends as Cancelled
    // instead of waiting. The flag is passed by address and must outlive the request.
    std::atomic<bool> cancel{true};
    HttpRequest request{server.Url("/silent")};
    request.cancel = &cancel;
    EXPECT_EQ(HttpClient::Get(request).error, TransportError::Cancelled);
}

TEST_F(HttpClientTest, AsyncFormsRunTheSameCalls)
{
    auto head = HttpClient::HeadAsync(HttpRequest{server.Url("/bundle")});
    // The counter is atomic because the sink may run on another thread, and it is read only after
    // get has finished.
    std::atomic<std::size_t> bytes{0};
    auto get = HttpClient::GetAsync(HttpRequest{server.Url("/bundle")}, [&](Engine::ByteSpan chunk) {
        bytes += chunk.size();
        return true;
    });
    EXPECT_EQ(head.get().contentLength, 100000);
    EXPECT_TRUE(get.get().Ok());
    EXPECT_EQ(bytes.load(), 100000u);
}

TEST_F(HttpClientTest, OversizedBodiesStalledTransfersAndDowngradesAreRefused)
{
    HttpRequest capped{server.Url("/bundle")};
    capped.maxBodyBytes = 1000;
    const HttpResponse tooLarge = HttpClient::Get(capped);
    EXPECT_EQ(tooLarge.error, TransportError::TooLarge) << tooLarge.errorMessage;
    EXPECT_LE(tooLarge.body.size(), 1000u);
    // The limit is inclusive: a body of 100000 bytes passes a limit of 100000.
    capped.maxBodyBytes = 100000; // exactly the body
    EXPECT_TRUE(HttpClient::Get(capped).Ok());

    HttpRequest stalled{server.Url("/silent")};
    // No total timeout is set here, so it is the lack of progress that ends the request.
    stalled.stallTimeout = 1s;
    EXPECT_EQ(HttpClient::Get(stalled).error, TransportError::Timeout);

    // A redirect from https may only lead to https, while http may lead to either; the scheme is
    // compared without regard to case.
    EXPECT_STREQ(HttpClient::RedirectSchemes("https://time.example/now"), "https");
    EXPECT_STREQ(HttpClient::RedirectSchemes("HTTPS://time.example/now"), "https");
    EXPECT_STREQ(HttpClient::RedirectSchemes("http://time.example/now"), "http,https");
}

TEST_F(HttpClientTest, ADroppedAsyncRequestDoesNotWaitAndItsTokenStopsIt)
{
    // The token is shared, so the flag stays alive for a request that runs on after its future is
    // gone.
    auto token = std::make_shared<std::atomic<bool>>(false);
    HttpRequest request{server.Url("/silent")};
    request.cancelToken = token;
    const auto started = std::chrono::steady_clock::now();
    {
        auto dropped = HttpClient::GetAsync(request);
    }
    // The future from std::async would wait in its destructor, and /silent never answers, so such
    // a wait would pass the 500 ms.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 500ms);
    auto kept = HttpClient::GetAsync(request);
    token->store(true);
    // The limited wait turns a request that ignores its token into a failure instead of a hang.
    ASSERT_EQ(kept.wait_for(5s), std::future_status::ready);
    EXPECT_EQ(kept.get().error, TransportError::Cancelled);
}

TEST(Reachability, OverrideFixesTheAnswer)
{
    Reachability::SetOverride(false);
    EXPECT_FALSE(Reachability::IsReachable());
    Reachability::SetOverride(true);
    EXPECT_TRUE(Reachability::IsReachable());
    // An empty override brings back the real answer, and also keeps the fixed one from reaching
    // later tests.
    Reachability::SetOverride(std::nullopt);
    EXPECT_EQ(Reachability::IsReachable(), Reachability::HasNetworkInterface());
    EXPECT_STREQ(ToString(TransportError::Timeout), "timeout");
}

} // namespace
