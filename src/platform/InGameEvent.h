#pragma once
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace mb::dravell {

// A record of the player's progress, sent to the platform under its type name with its JSON text.
// The JSON holds the event's properties in declaration order; an absent one is left out.
class InGameEvent {
public:
    // One property as the writer sees it.
    using Value = std::variant<std::monostate, bool, double, std::string, std::vector<std::string>,
                               std::map<std::string, std::string>>;
    struct Property {
        std::string key;
        Value value;
        // Written only when it differs from this; none of ours declares one.
        std::optional<Value> defaultValue;
    };

    explicit InGameEvent(std::string eventName) : name(std::move(eventName)) {}
    virtual ~InGameEvent() = default;

    std::string name;

    virtual std::string ToJson() const;

    // The text of one value: nothing when it equals the default, else the bare JSON value.
    static std::optional<std::string> GetJsonKey(const Value& value,
                                                 const std::optional<Value>& defaultValue);
    static std::string EscapeJsonString(const std::string& text);

protected:
    virtual std::vector<Property> Properties() const { return {}; }
};

class NewGameStart : public InGameEvent {
public:
    NewGameStart() : InGameEvent("game.inGame.NewGameStart") {}
};

class FirstTimeUserExperienceStart : public InGameEvent {
public:
    FirstTimeUserExperienceStart() : InGameEvent("game.inGame.FTUEStart") {}
};

class FirstTimeUserExperienceComplete : public InGameEvent {
public:
    FirstTimeUserExperienceComplete() : InGameEvent("game.inGame.FTUEComplete") {}
};

class FirstTimeUserExperienceStepComplete : public InGameEvent {
public:
    FirstTimeUserExperienceStepComplete(double number, std::optional<std::string> name,
                                        std::optional<std::string> desc = std::nullopt)
        : InGameEvent("game.inGame.FTUEStepComplete"), stepDesc(std::move(desc)), stepNumber_(number),
          stepName_(std::move(name)) {}
    double stepNumber() const { return stepNumber_; }
    const std::optional<std::string>& stepName() const { return stepName_; }
    std::optional<std::string> stepDesc;

protected:
    std::vector<Property> Properties() const override;

private:
    double stepNumber_;
    std::optional<std::string> stepName_;
};

class ProgressCheckpointComplete : public InGameEvent {
public:
    ProgressCheckpointComplete(double number, std::optional<std::string> name,
                               std::optional<std::string> type,
                               std::optional<std::string> desc = std::nullopt)
        : InGameEvent("game.inGame.ProgressCheckpointComplete"), checkpointDesc(std::move(desc)),
          checkpointNumber_(number), checkpointName_(std::move(name)), checkpointType_(std::move(type)) {}
    double checkpointNumber() const { return checkpointNumber_; }
    const std::optional<std::string>& checkpointName() const { return checkpointName_; }
    const std::optional<std::string>& checkpointType() const { return checkpointType_; }
    std::optional<std::string> checkpointDesc;

protected:
    std::vector<Property> Properties() const override;

private:
    double checkpointNumber_;
    std::optional<std::string> checkpointName_;
    std::optional<std::string> checkpointType_;
};

class GameComplete : public InGameEvent {
public:
    GameComplete() : InGameEvent("game.inGame.GameComplete") {}
};

// An event of the game's own kind, whose JSON text is sent exactly as given.
class Custom : public InGameEvent {
public:
    Custom(std::string eventName, std::string jsonText)
        : InGameEvent(std::move(eventName)), json(std::move(jsonText)) {}
    std::string json;
    std::string ToJson() const override { return json; }
};

} // namespace mb::dravell
