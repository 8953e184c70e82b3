#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/motion/Routine.h"

// The fields of a form, in the order in which they were added.
struct WebForm {
    std::vector<std::pair<std::string, std::string>> fields;

    void AddField(std::string name, std::string value) { fields.emplace_back(std::move(name), std::move(value)); }
    void AddField(std::string name, int value) { AddField(std::move(name), std::to_string(value)); }
    // As application/x-www-form-urlencoded.
    std::string Encode() const;
};

// One HTTP, HTTPS or file request. It never blocks a frame, and destroying it abandons the transfer.
//
//     WebRequest request = WebRequest::Get(url);
//     co_await request.Send();
//     if (request.Succeeded()) Use(request.Body());
class WebRequest {
public:
    static WebRequest Get(const std::string& url);
    static WebRequest Post(const std::string& url, const WebForm& form);
    static WebRequest Post(const std::string& url, const std::string& body);
    // The URL of a file, given by its full path.
    static std::string FileUrl(const std::string& path);

    WebRequest(WebRequest&&) noexcept;
    ~WebRequest();

    void SetHeader(const std::string& name, const std::string& value);
    // In real seconds. Without it the request waits for ever.
    void SetTimeout(float seconds);
    // Starts the transfer; the result may be awaited.
    WaitUntil Send();

    bool Done() const;
    // Done, and answered with a status below 400.
    bool Succeeded() const;
    // 0 without an HTTP answer.
    int Status() const;
    const std::string& Body() const;
    // Empty unless it failed.
    const std::string& Error() const;

    // Called by the frame loop. It costs nothing while no request is under way.
    static void Poll();

private:
    struct Transfer;
    explicit WebRequest(const std::string& url);

    std::unique_ptr<Transfer> transfer;
};
