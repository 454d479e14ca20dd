// ztRemoteService: the instance's side of the X remote-control protocol. Startup makes the
// application's hidden window (realized, never shown), which carries the properties clients
// search for, and answers the commands written into it:
//   ping()                        "200 executed command: ping()"
//   openURL(url[,new-window])     loads url in the first window (a new one when asked or none)
//   lookup(word)                  opens zt://lookup/<word, percent-encoded>
// Failures: "500 command not parseable", "501 unrecognized command: <name>", "509 internal
// error: <why>".
#ifndef PLATFORM_STARTUP_ZTREMOTESERVICE_H_
#define PLATFORM_STARTUP_ZTREMOTESERVICE_H_

#include <gtk/gtk.h>

#include <string>

#include "platform/startup/ztIRemoteService.h"
#include "platform/startup/ztRemoteCommand.h"
#include "platform/xpcom/ztSupports.h"

class ztRemoteService final : public ztSupports<ztIRemoteService> {
 public:
  NS_DECL_ZTIREMOTESERVICE

  // The answer to a command's text.
  static std::string Execute(const std::string& text);

 private:
  ~ztRemoteService() override;
  static GdkFilterReturn Filter(GdkXEvent* xevent, GdkEvent* event, gpointer self);
  static std::string Open(const ztRemoteCommand& command, const std::string& url);
  // Shows word in the reader of the first window; false when it shows none.
  static bool LookUp(const std::string& word);
  // Reads and deletes the command property, then writes the answer.
  void Answer();
  void SetProperty(const char* name, const std::string& value);

  GtkWidget* m_pHidden = nullptr;
};

#endif  // PLATFORM_STARTUP_ZTREMOTESERVICE_H_
