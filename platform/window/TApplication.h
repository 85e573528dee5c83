#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/window/TForm.h"
#include "platform/window/WindowProcedure.h"

// The program's application object: its title, its icon, and a window of
// its own that takes no room on the screen, carries the taskbar entry and owns
// the forms, the file dialog and the error box. It runs the event loop.
class TApplication : public WindowObject {
 public:
  TApplication();
  ~TApplication() override;

  const std::wstring& Title() const { return title_; }
  HICON Icon() const { return icon_; }
  HWND Handle() const { return WindowHandle(); }
  // The first form created.
  TForm* MainForm() const { return mainForm_; }

  // Constructs the form, owned by this, with the arguments (it reads its
  // description then), sets reference to it and runs its creation handler.
  template <class Form, class... Arguments>
  void CreateForm(Form*& reference, Arguments&&... arguments) {
    auto form = std::make_unique<Form>(FormOwner{Handle(), icon_}, std::forward<Arguments>(arguments)...);
    reference = form.get();
    TForm& created = *form;
    forms_.push_back(std::move(form));
    if (mainForm_ == nullptr) {
      mainForm_ = &created;
      created.MakeMainForm([this] { Terminate(); }, [this] { Minimize(); });
    }
    created.DoCreate();
  }

  // Shows the main form, then takes and dispatches messages until Terminate.
  // Then destroys the forms.
  void Run();
  void Terminate() { PostQuitMessage(0); }
  // Minimises to the taskbar entry; the forms go out of sight until it is restored.
  void Minimize();

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  bool HandleKeyboardNavigation(const MSG& message);
  void ShowHiddenForms();

  std::wstring title_;
  HICON icon_ = nullptr;
  TForm* mainForm_ = nullptr;
  std::vector<std::unique_ptr<TForm>> forms_;
  std::vector<TForm*> formsHiddenByMinimize_;
};
