/*
 * Two test doubles that stand in for the clock and the score store, so a test can fix the time and
 * check which persistence calls were made and in what order. The clock answers from a public field
 * that the test may change at will. The persistency appends one line of text per recorded call;
 * scores and their save times also go into maps, so they can be read back. The two persistent-key
 * getters return the key unchanged and leave no line, so recorded keys match what the test passed
 * in.
 */
#pragma once

#include <boost/date_time/posix_time/posix_time.hpp>
#include <map>
#include <string>
#include <vector>

#include "kzs/Clock.h"
#include "kzs/GameDataPersistencyInterface.h"

// A clock that answers a set local time and counts how often it was read.
class CountingClock : public KZS::Clock {
public:
    boost::posix_time::ptime getLocalTime() const override {
        ++reads;
        return now;
    }
    // Not counted, so reads reflects local-time queries alone.
    boost::posix_time::ptime getUniversalTime() const override { return now; }

    boost::posix_time::ptime now = boost::posix_time::time_from_string("2013-10-29 00:00:00");
    // Mutable because getLocalTime() is const yet has to count.
    mutable int reads = 0;
};

// A persistency in memory that writes every call it receives into `calls`, such as
// "saveScore xp 5" or "saveScoreSaveTime xp 20131029T000000".
class RecordingPersistency : public KZS::GameDataPersistencyInterface {
public:
    using ptime = boost::posix_time::ptime;

    void saveScore(const std::string& key, int value) override {
        record("saveScore " + key + " " + std::to_string(value));
        values[key] = value;
    }
    bool loadScore(const std::string& key, int& value) override {
        record("loadScore " + key);
        auto found = values.find(key);
        // On a miss the caller's value stays as it was, and the attempt is still in calls.
        if (found == values.end()) return false;
        value = found->second;
        return true;
    }
    void resetScore(const std::string& key) override {
        record("resetScore " + key);
        // Drops the score and its save time together, so both loads return false afterwards; an
        // unknown key is only recorded.
        values.erase(key);
        times.erase(key);
    }
    void saveScoreSaveTime(const std::string& key, const ptime& time) override {
        record("saveScoreSaveTime " + key + " " + boost::posix_time::to_iso_string(time));
        times[key] = time;
    }
    bool loadScoreSaveTime(const std::string& key, ptime& time) override {
        record("loadScoreSaveTime " + key);
        auto found = times.find(key);
        if (found == times.end()) return false;
        time = found->second;
        return true;
    }
    std::string getScorePersistentKey(const std::string& key) override { return key; }
    std::string getMilestonePersistentKey(const std::string& key) override { return key; }
    // The time is not kept, which is why loadRestockTime() reports false even after a save.
    void saveRestockTime(const std::string& key, const ptime&) override { record("saveRestockTime " + key); }
    bool loadRestockTime(const std::string& key, ptime&) override {
        record("loadRestockTime " + key);
        return false;
    }
    void deleteRestockTime(const std::string& key) override { record("deleteRestockTime " + key); }
    void saveMilestoneCompletion(const std::string& key) override {
        record("saveMilestoneCompletion " + key);
    }
    void saveMilestoneRewarded(const std::string& key) override { record("saveMilestoneRewarded " + key); }
    void saveMilestoneProgress(const std::string& key, float) override {
        record("saveMilestoneProgress " + key);
    }
    void saveMilestoneActivationTime(const std::string& key, const ptime&) override {
        record("saveMilestoneActivationTime " + key);
    }
    // The flag is left untouched, so the caller goes on with whatever it held before the call.
    void loadMilestoneCompletion(const std::string& key, bool&) override {
        record("loadMilestoneCompletion " + key);
    }
    void loadMilestoneRewardStatus(const std::string& key, bool&) override {
        record("loadMilestoneRewardStatus " + key);
    }
    void loadMilestoneActivationTime(const std::string& key, ptime&) override {
        record("loadMilestoneActivationTime " + key);
    }
    void resetMilestone(const std::string& key) override { record("resetMilestone " + key); }

    // The calls since the last look, and forgets them.
    std::vector<std::string> takeCalls() {
        std::vector<std::string> taken;
        // Swapping with an empty vector hands over the lines and leaves calls empty in one step.
        taken.swap(calls);
        return taken;
    }

    std::map<std::string, int> values;
    std::map<std::string, ptime> times;
    std::vector<std::string> calls;

private:
    void record(const std::string& call) { calls.push_back(call); }
};
