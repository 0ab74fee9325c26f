#include "platform/gtk/file_dialogs.h"

#include <gtk/gtk.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/gtk/gobject_ptr.h"
#include "platform/gtk/view_state.h"
#include "platform/save_proposal.h"

namespace quorpel::platform::gtk {
namespace {

// Data key that marks a session already connected.
constexpr const char* kDownloadsHandled = "quorpel-downloads-handled";
constexpr const char* kSaveDialogTitle = "Save file";
constexpr const char* kSaveLabel = "_Save";
constexpr const char* kCancelLabel = "_Cancel";

// Returns nothing when the download folder is unknown or is not a directory, so propose_save falls
// back to the home folder.
std::optional<std::string> existing_download_folder() {
  const char* folder = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
  if (!folder || !g_file_test(folder, G_FILE_TEST_IS_DIR)) return std::nullopt;
  return std::string(folder);
}

void finish_save(WebKitDownload* download, const std::optional<SaveChoice>& choice) {
  // Existence is checked only for a non-empty path; it decides between write, replace and cancel.
  const bool exists = choice && !choice->path.empty() && g_file_test(choice->path.c_str(), G_FILE_TEST_EXISTS);
  switch (save_action(choice, exists)) {
    case SaveAction::cancel:
      webkit_download_cancel(download);
      return;
    case SaveAction::write:
    case SaveAction::replace:
      // Overwriting is allowed only when the file exists. save_action returns write only for a
      // missing file, so an existing file reaches here only as replace.
      webkit_download_set_allow_overwrite(download, exists);
      // choice holds a value here, because save_action cancels a missing choice.
      webkit_download_set_destination(download, choice->path.c_str());
      return;
  }
}

struct PendingSave {
  GObjectPtr<WebKitDownload> download;
  GObjectPtr<GtkFileChooserNative> dialog;  // alive until it answers
};

void on_save_answered(GtkNativeDialog* dialog, int response, gpointer data) {
  // Takes back the PendingSave released by on_decide_destination. Freeing it at return unrefs the
  // dialog and the download.
  std::unique_ptr<PendingSave> pending(static_cast<PendingSave*>(data));
  std::optional<SaveChoice> choice;
  if (response == GTK_RESPONSE_ACCEPT) {
    GObjectPtr<GFile> file(gtk_file_chooser_get_file(GTK_FILE_CHOOSER(dialog)));
    // g_file_get_path gives null for a file without a local path; choice then stays empty and the
    // download is cancelled.
    GCharPtr path(file ? g_file_get_path(file.get()) : nullptr);
    // The chooser itself asks before it answers with a file that exists.
    if (path) choice = SaveChoice{path.get(), g_file_query_exists(file.get(), nullptr) != FALSE};
  }
  finish_save(pending->download.get(), choice);
}

gboolean on_decide_destination(WebKitDownload* download, const char* suggested, gpointer) {
  WebKitWebView* view = webkit_download_get_web_view(download);
  const ViewState* state = view ? view_state(view) : nullptr;
  // A null suggestion becomes an empty name, which plain_file_name turns into the fallback name.
  const SaveProposal proposal = propose_save(suggested ? suggested : "", existing_download_folder(), g_get_home_dir());
  if (state && state->dialogs && state->dialogs->save) {
    finish_save(download, state->dialogs->save(proposal));
    return TRUE;
  }
  // Without a view the chooser has no parent window.
  GtkWindow* parent = view ? GTK_WINDOW(gtk_widget_get_root(GTK_WIDGET(view))) : nullptr;
  auto pending = std::make_unique<PendingSave>();
  // Takes its own reference, so the download outlives this signal while the dialog is open.
  pending->download = retain(download);
  pending->dialog.reset(gtk_file_chooser_native_new(kSaveDialogTitle, parent, GTK_FILE_CHOOSER_ACTION_SAVE,
                                                    kSaveLabel, kCancelLabel));
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(pending->dialog.get());
  GObjectPtr<GFile> folder(g_file_new_for_path(proposal.folder.c_str()));
  gtk_file_chooser_set_current_folder(chooser, folder.get(), nullptr);
  gtk_file_chooser_set_current_name(chooser, proposal.name.c_str());
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(chooser), TRUE);
  // The raw pointer is passed before release; after that, on_save_answered is its only owner.
  g_signal_connect(chooser, "response", G_CALLBACK(on_save_answered), pending.get());
  // The download waits, unwritten, until the answer sets its destination or cancels it.
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(chooser));
  pending.release();  // owned by the answer
  // TRUE tells WebKit the destination is being decided here.
  return TRUE;
}

void on_download_started(WebKitNetworkSession*, WebKitDownload* download, gpointer) {
  g_signal_connect(download, "decide-destination", G_CALLBACK(on_decide_destination), nullptr);
}

gboolean on_run_file_chooser(WebKitWebView* view, WebKitFileChooserRequest* request, gpointer) {
  const ViewState* state = view_state(view);
  // FALSE lets WebKit show its own chooser.
  if (!state || !state->dialogs || !state->dialogs->open) return FALSE;  // the web view's own chooser
  if (const std::optional<std::string> path = state->dialogs->open()) {
    // The selection is a null-terminated array holding one path.
    const char* files[] = {path->c_str(), nullptr};
    webkit_file_chooser_request_select_files(request, files);
  } else {
    webkit_file_chooser_request_cancel(request);
  }
  return TRUE;
}

}  // namespace

void handle_downloads(WebKitNetworkSession* session) {
  // A repeat call returns here, so no download gets a second decide-destination handler.
  if (g_object_get_data(G_OBJECT(session), kDownloadsHandled)) return;
  g_object_set_data(G_OBJECT(session), kDownloadsHandled, GINT_TO_POINTER(1));
  g_signal_connect(session, "download-started", G_CALLBACK(on_download_started), nullptr);
}

void handle_file_chooser(WebKitWebView* view) {
  g_signal_connect(view, "run-file-chooser", G_CALLBACK(on_run_file_chooser), nullptr);
}

}  // namespace quorpel::platform::gtk
