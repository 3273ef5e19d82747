#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace platform {

struct NotificationChannel {
    static constexpr int HIGH_IMPORTANCE = 4;

    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
};

struct Notification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    /// Local time, as "2026-06-02T10:00:00".
    std::string fireTime;
    /// 0 fires once.
    int repeatDays = 0;
    std::string smallIcon;
};

/// The device's local notifications.
class NotificationClient {
public:
    /// Keeps the scheduled set in a JSON file. Nothing delivers it.
    static std::unique_ptr<NotificationClient> InFile(std::filesystem::path file);

    virtual ~NotificationClient() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Cancels everything that the game has scheduled, and schedules these.
    virtual void ReplaceAll(std::span<const Notification> notifications) = 0;
};

}  // namespace platform
