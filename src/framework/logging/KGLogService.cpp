/*
 * Filters, conceals and distributes the game's log lines. A line comes in through SendLog,
 * directly or by way of ErrorSignal, has its secrets masked, and is then shortened for the console
 * and files. Errors also go to the remote log, at full length. The open files double as the sign
 * that logging is on: once Release has dropped them, SendLog returns at once.
 */
#include "framework/logging/KGLogService.h"

#include "base/DateTime.h"
#include "engine/Runtime.h"
#include "platform/Device.h"
#include "player/diagnostics/CoralogixService.h"

#include <algorithm>
#include <fstream>

namespace KGInfrastructure {
namespace {

using Level = Platform::Console::Level;

// Below this length a secret may well be part of other words.
constexpr std::size_t ShortestBareSecret = 6;

// A file that can't be opened or written says so once and is skipped: the game matters more than its log.
class LogFile {
public:
    // Opens for appending, so a second run on the same day adds to the file. `_path` must stay
    // declared before `_stream`, which is opened with it.
    LogFile(std::string_view kind, std::string_view date)
        : _path(fmt::format("{}/{}Logs{}.txt", Ports().device.DataFolder(), kind, date)), _stream(_path, std::ios::app)
    {
        WarnIfBroken();
    }

    void WriteLine(std::string_view line)
    {
        if (!_stream)
            return;
        // Flushed line by line, so that what was logged last is not left in the stream's buffer if
        // the game crashes.
        _stream << line << '\n' << std::flush;
        WarnIfBroken();
    }

private:
    void WarnIfBroken() const
    {
        if (!_stream)
            Ports().console.Write(Level::Warning, fmt::format("The log file {} can't be written.", _path));
    }

    std::string _path;
    std::ofstream _stream;
};

// Shifts UTC by the device's offset before taking the date: 23:30 UTC with an offset of 3600 s
// gives the next day.
std::string LocalDate()
{
    const Platform::Clock& clock = Ports().clock;
    return DateTime::FromUnixMilliseconds(clock.UnixMilliseconds())
        .AddSeconds(clock.UtcOffsetSeconds())
        .Format("yyyyMMdd");
}

// Steps back over UTF-8 continuation bytes (10xxxxxx), so that a cut never splits a character.
std::size_t StartOfCharacter(std::string_view text, std::size_t position)
{
    while (position > 0 && (text[position] & 0xC0) == 0x80)
        --position;
    return position;
}

// The end is kept as well as the start, since that is where an error gives its reason.
std::string Abridged(std::string_view text)
{
    constexpr std::size_t limit = KGLogService::LongestText;
    if (text.size() <= limit)
        return std::string(text);
    // Three quarters of the limit go to the head and one to the tail. For 5000 bytes of ASCII the
    // head ends at 3072, the tail starts at 3976, and 904 bytes are left out.
    const std::size_t headEnd = StartOfCharacter(text, limit * 3 / 4);
    const std::size_t tailStart = StartOfCharacter(text, text.size() - limit / 4);
    return fmt::format("{} [{} bytes left out] {}", text.substr(0, headEnd), tailStart - headEnd,
        text.substr(tailStart));
}

} // namespace

// `date` comes first because members are initialised in order and the files' names use it. It is
// read once, so a run that passes midnight keeps its files.
struct KGLogService::Files {
    std::string date = LocalDate();
    LogFile error{"Error", date};
    LogFile warning{"Warning", date};
    LogFile info{"Info", date};
    LogFile network{"Network", date};
    LogFile debug{"Debug", date};
};

KGLogService::KGLogService() : _files(std::make_unique<Files>())
{
    SignalBus::Get<ErrorSignal>().Subscribe(this, &KGLogService::OnErrorReceived);
    Conceal(Ports().device.Identifier());
}

void KGLogService::Conceal(std::string_view secret)
{
    if (secret.empty())
        return;
    // The quotes are stored with a short secret and so become part of what is searched for;
    // Concealed tells the two forms apart by them.
    std::string written = secret.size() < ShortestBareSecret ? fmt::format("\"{}\"", secret) : std::string(secret);
    if (std::ranges::find(_secrets, written) == _secrets.end())
        _secrets.push_back(std::move(written));
}

std::string KGLogService::Concealed(std::string_view text) const
{
    std::string concealed(text);
    for (const std::string& secret : _secrets) {
        const std::string_view mask = secret.starts_with('"') ? "\"***\"" : "***";
        // The search goes on behind the mask, so a secret that occurs in the mask itself can't
        // cause an endless loop.
        for (std::size_t at = concealed.find(secret); at != std::string::npos;
            at = concealed.find(secret, at + mask.size()))
            concealed.replace(at, secret.size(), mask);
    }
    return concealed;
}

KGLogService::~KGLogService() = default;

void KGLogService::SendLog(KGLogType type, std::string_view className, std::string_view methodName,
    std::string_view log, JsonObject extraPayload)
{
    if (type == KGLogType::Warning || type == KGLogType::Info || !_files)
        return;

    // Concealing comes before shortening: a cut through a secret would leave a piece that no
    // longer matches.
    const std::string text = Concealed(log);
    const std::string body = fmt::format("({}::{}) - {}", className, methodName, Abridged(text));
    _files->debug.WriteLine("[Debug] " + body);
    if (type == KGLogType::Network) {
        Ports().console.Write(Level::Network, "[Network] " + body);
        _files->network.WriteLine("[Network] " + body);
    } else if (type == KGLogType::Error) {
        Ports().console.Write(Level::Error, "[Error] " + body);
        for (auto& [name, value] : extraPayload)
            if (value.IsString())
                value = Concealed(value.AsString());
        // Set after the loop, since `text` is concealed already. These three keys replace any of
        // the same name in the caller's payload.
        extraPayload["error"] = fmt::format("[Error] {}", text);
        extraPayload["class"] = className;
        extraPayload["method"] = methodName;
        if (auto* remoteLog = ServiceLocator::Find<CoralogixService>())
            remoteLog->SendLog(std::move(extraPayload), CoralogixSeverityType::Error);
        _files->error.WriteLine("[Error] " + body);
    }
}

void KGLogService::Release()
{
    SignalBus::Get<ErrorSignal>().Unsubscribe(this);
    _files.reset();
}

void KGLogService::OnErrorReceived(const ErrorSignalPayload& errorPayload)
{
    SendLog(KGLogType::Error, errorPayload.className, errorPayload.methodName, errorPayload.log, errorPayload.payload);
}

} // namespace KGInfrastructure
