#pragma once

#include <ctime>
#include <map>
#include <string>

namespace qxzorb {
class QXDictionary;
}

// One reminder of the "Notifications" section: its text, the location it opens and its
// repeats. Each kind decides when it goes out; every reminder is handed to the framework's
// local notifications only between 9:00 and 20:59 local time, never for a past moment, and
// only while no other is counted as pending, so the player gets one reminder at a time.
class Notification {
public:
    // Texts replaced in the message ("#babyName" by the pet's name).
    using Parameters = std::map<std::string, std::string>;

    explicit Notification(const std::string& id);
    virtual ~Notification() = default;

    virtual void init();
    virtual bool build(qxzorb::QXDictionary* entry);
    virtual std::string getType() const = 0;
    // In delaySeconds from now; only a manual reminder goes out this way.
    virtual bool schedule(int delaySeconds, const Parameters& params) = 0;
    // At the time its kind configures; not for a manual reminder.
    virtual bool schedule(const Parameters& params) = 0;

    // At a time in seconds since the epoch, with the configured repeats; true when scheduled.
    bool schedule(std::time_t time, const Parameters& params);
    // Removes the reminder and its repeats, also ones scheduled before the game last started;
    // it no longer counts as pending.
    void unschedule();

    std::string getId() const;
    // How many reminders this process scheduled that are neither unscheduled nor shown yet.
    static int getPendingCount();

protected:
    // The furthest ahead, in days, that a reminder or its last repeat may go out: a few years.
    static constexpr int kMaxDaysAhead = 5 * 366;

    // Raises "Missing attributes for <id>" when ok is false; answers ok.
    bool reportMissing(bool ok) const;
    // Raises "<key> of <id> is out of range" unless min <= value <= max; answers whether it is.
    bool checkRange(const char* key, long long value, long long min, long long max) const;
    static std::time_t now();
    static std::tm localTimeOf(std::time_t time);
    // Now, the given number of calendar days later at the given hour (minutes and seconds
    // kept): a change to or from summer time in between does not shift the hour.
    static std::time_t localTimeIn(int days, int hour);

private:
    std::string textFor(const Parameters& params) const;
    std::string repeatId(int repeat) const;
    bool repeats() const;

    std::string m_id;
    std::string m_message;
    std::string m_location;
    int m_repeats;
    int m_daysBetweenRepeats;

    // The time each pending reminder goes out at, by id.
    static std::map<std::string, std::time_t> m_pending;
};
