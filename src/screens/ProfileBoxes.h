// The boxes of the player-name screen: EditBoxProfile asks for a name, TextBoxProfile shows
// a question or a message. Each is built with the list panel it works on (or none) and its
// kind, and made a child of the screen. A box slides down from (400, -250) 20 pixels a tick
// until it stands at y 190; its decision slides it back up, and once it is above -250 it
// notifies its parent with (0, 0, result code) and removes itself. Decisions while it slides
// out are ignored.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/Actor.h"
#include "scene/TextLabel.h"

class ButtonBox;
class EditBox;
class ListBoxUser;
class TiledFrame;

// Why a typed name cannot be taken.
enum class NameProblem : int32_t { kNone = 0, kEmpty = 1, kTooLong = 2 };
// Empty and all-blank names are empty; names longer than the edit box are too long.
NameProblem CheckName(const std::string& name);

class ProfileBox : public Actor {
 public:
  enum Motion : int32_t { kStill = 0, kSlidingIn = 1, kSlidingOut = 2 };
  static constexpr int32_t kX = 400;
  static constexpr int32_t kStartY = -250;
  static constexpr int32_t kStopY = 180;
  static constexpr int32_t kStep = 20;

  ~ProfileBox() override;
  void Update() override;

  int32_t Motion() const { return motion_; }
  int32_t Result() const { return result_; }
  float Y() const { return y_; }
  ButtonBox* Buttons() const { return buttons_; }
  const std::vector<std::unique_ptr<TextLabel>>& Labels() const { return labels_; }

 protected:
  ProfileBox(ListBoxUser* list, int32_t frameColumns, int32_t frameRows, int32_t frameLeft);
  TextLabel& AddLabel(const std::string& text, int32_t dy);
  void AddButtons(const std::vector<std::string>& words, int32_t dy);
  // Starts the slide-out that ends with the report of the code.
  void Close(int32_t code);
  // Moves every part to the box's place.
  virtual void Place();
  virtual void BeforeReport() {}

  ListBoxUser* list_ = nullptr;
  ButtonBox* buttons_ = nullptr;
  int32_t motion_ = kSlidingIn;
  int32_t result_ = 0;
  float x_ = kX;
  float y_ = kStartY;

 private:
  std::vector<std::unique_ptr<TextLabel>> labels_;
  std::vector<int32_t> labelOffsets_;
  int32_t buttonsDy_ = 0;
  std::unique_ptr<TiledFrame> frame_;
  int32_t frameY_ = kStartY;
};

class EditBoxProfile : public ProfileBox {
 public:
  enum Kind : int32_t { kRename = 0, kNew = 1, kFirst = 2 };
  enum Child : int32_t { kEdit = 1, kWords = 2 };

  // The title is a localisation key; the rename box starts with the selected row's name.
  EditBoxProfile(ListBoxUser* list, int32_t kind, const std::string& titleKey,
                 const std::string& titleFallback);
  ~EditBoxProfile() override;

  // Enter in the edit box counts as the first word.
  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;

  int32_t Kind() const { return kind_; }
  const std::string& Name() const;
  EditBox* Edit() const { return edit_; }
  // Empty while nothing was refused.
  const std::string& Reason() const { return reason_->Text(); }

 private:
  void Decide(int32_t word);
  // The box stays and says why the name cannot be taken.
  void Refuse(NameProblem problem);
  void Place() override;
  void BeforeReport() override;

  int32_t kind_ = kNew;
  EditBox* edit_ = nullptr;
  TextLabel* reason_ = nullptr;
};

class TextBoxProfile : public ProfileBox {
 public:
  enum Kind : int32_t {
    kDeleteQuestion = 1,
    kTooMany = 2,
    kNewExists = 3,
    kRenameExists = 4,
    // The users file could not be written; the edits stay in the list panel.
    kNotSaved = 5,
  };

  TextBoxProfile(ListBoxUser* list, int32_t kind);
  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;
  int32_t Kind() const { return kind_; }

 private:
  void Decide(int32_t word);

  int32_t kind_ = kDeleteQuestion;
};
