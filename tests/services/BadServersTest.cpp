#include <netinet/in.h>
#include <unistd.h>

#include "services/ServicesTest.h"

namespace tibba {
namespace {

/// A port of the loopback interface that refuses every connection until it is told to take them and never answer.
class DeadPort {
public:
    DeadPort() {
        auto* address = reinterpret_cast<sockaddr*>(&m_address);
        socklen_t size = sizeof m_address;
        if (bind(m_socket, address, size) != 0 || getsockname(m_socket, address, &size) != 0) {
            throw std::runtime_error("no free port");
        }
    }
    ~DeadPort() { close(m_socket); }

    void Hang() const { listen(m_socket, SOMAXCONN); }
    std::string Url() const { return fmt::format("http://127.0.0.1:{}", ntohs(m_address.sin_port)); }

private:
    int m_socket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in m_address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
};

class BadServers : public ServicesTest {
protected:
    void PlayARunAgainst(const std::string& url) {
        config.settingOverrides["consentHost"] = url;
        config.settingOverrides["remoteConfigUrl"] = url + "/config";
        config.settingOverrides["errorLogUrl"] = url + "/api/add";
        OverrideKey("HouseAds/AndroidLink", url + "/feed");
        Launch();
        // The models load in the background, so on a real-time device the start takes real time.
        ASSERT_TRUE(RunUntil([this] { return Probe("menu") == "MenuMain"; }, 100000));
        Log::Error("something to report");
        RunAndDie();
        Play("advert close \n until menu == MenuDeath");
    }

    DeadPort port;
};

TEST_F(BadServers, ThatAreDownDoNotStopTheGame) {
    PlayARunAgainst(port.Url());
    EXPECT_TRUE(Logged("Xml Download Error("));
    EXPECT_TRUE(Logged("Remote Logger Error: "));
}

TEST_F(BadServers, ThatAnswerRubbishDoNotStopTheGame) {
    for (const char* path : {"/getconfig/pubvendors", "/api/add", "/feed/true", "/config"})
        server.Serve(path, {"\xFF{<\0\x80", 5});
    PlayARunAgainst(server.Url());
    EXPECT_TRUE(Logged("Ignoring the malformed feed"));
}

TEST_F(BadServers, ThatHangHoldUpNoFrame) {
    port.Hang();
    device.realTime = true;
    PlayARunAgainst(port.Url());
    // A frame that waited for one of them would have seen it time out.
    EXPECT_FALSE(Logged("Xml Download Error("));
    EXPECT_FALSE(Logged("Remote Logger"));
}

}  // namespace
}  // namespace tibba
