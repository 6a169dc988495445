// Recorder: the order-recording fixture of the engine tests.
//
// A Recorder component appends "<label>.<Hook>" to a shared EventLog for every lifecycle hook,
// and runs an optional action inside any hook, so a test can make things happen at a chosen
// point of the frame and check the whole sequence against a table.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WorldSystem.h"

namespace enginetest {

struct EventLog {
  std::vector<std::string> events;
  void Add(std::string event) { events.push_back(std::move(event)); }
  void Clear() { events.clear(); }
  // The events that start with `prefix` (e.g. "A." for one recorder), in order.
  std::vector<std::string> Starting(const std::string& prefix) const;
  // The events other than the lifecycle hooks (Awake, OnEnable, Start, OnDisable, OnDestroy).
  std::vector<std::string> Script() const;
};

class Recorder : public engine::Component {
 public:
  Recorder(EventLog& log, std::string label) : log_(&log), label_(std::move(label)) {}

  // Runs inside the named hook ("Awake", "Start", "Update", ...), after it is recorded.
  std::map<std::string, std::function<void()>> actions;
  // Record the per-frame hooks (off keeps sequences short where only lifecycle matters).
  bool recordFrames = true;

  void Awake() override { Hook("Awake"); }
  void OnEnable() override { Hook("OnEnable"); }
  void Start() override { Hook("Start"); }
  void FixedUpdate() override { Frame("FixedUpdate"); }
  void Update() override { Frame("Update"); }
  void LateUpdate() override { Frame("LateUpdate"); }
  void OnDisable() override { Hook("OnDisable"); }
  void OnDestroy() override { Hook("OnDestroy"); }

  void Record(const std::string& what) { log_->Add(label_ + "." + what); }
  const std::string& label() const { return label_; }

 private:
  void RunAction(const std::string& hook);
  void Hook(const std::string& hook);
  void Frame(const std::string& hook);

  EventLog* log_;
  std::string label_;
};

// A facility that records the frame points the world calls it at.
class RecordingSystem : public engine::WorldSystem {
 public:
  explicit RecordingSystem(EventLog& log) : log_(&log) {}
  void CollectInput() override { log_->Add("system.CollectInput"); }
  void ServeOutside() override { log_->Add("system.ServeOutside"); }
  void MixAudio() override { log_->Add("system.MixAudio"); }
  void FixedStep(double) override { log_->Add("system.FixedStep"); }
  void AdvanceTweens(double) override { log_->Add("system.AdvanceTweens"); }
  void AdvanceTimelines(double) override { log_->Add("system.AdvanceTimelines"); }
  void MoveAgents(double) override { log_->Add("system.MoveAgents"); }
  void LayoutUi() override { log_->Add("system.LayoutUi"); }
  void SceneActivated(engine::Scene&) override { log_->Add("system.SceneActivated"); }
  void Draw() override { log_->Add("system.Draw"); }

 private:
  EventLog* log_;
};

}  // namespace enginetest
