/*
 * Stores the channel and the scheduled notifications as one indented JSON document, rewritten
 * whole on each ReplaceAll.
 */
#include "platform/services/NotificationClient.h"

#include <nlohmann/json.hpp>

#include "platform/Files.h"

namespace platform {

// The macro must stand in the namespace of the types for the library to find the conversions; the
// field names become the JSON keys.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(NotificationChannel, id, name, description, importance)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Notification, id, channel, title, text, fireTime, repeatDays, smallIcon)

namespace {

class FileNotifications : public NotificationClient {
public:
    explicit FileNotifications(std::filesystem::path file) : m_file(std::move(file)) {}

    // The channel is just remembered here and reaches the file with the next ReplaceAll.
    void RegisterChannel(const NotificationChannel& channel) override { m_channel = channel; }

    void ReplaceAll(std::span<const Notification> notifications) override {
        const nlohmann::json all{{"channel", m_channel}, {"notifications", notifications}};
        WriteFile(m_file, all.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
    }

private:
    std::filesystem::path m_file;
    NotificationChannel m_channel;
};

}  // namespace

std::unique_ptr<NotificationClient> NotificationClient::InFile(std::filesystem::path file) {
    return std::make_unique<FileNotifications>(std::move(file));
}

}  // namespace platform
