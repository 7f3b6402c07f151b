#include "platform/linux/plugins/gtk_dialogs.h"

#include <filesystem>

namespace corvane {
namespace {

// One open dialog and its answer; freed when the dialog is destroyed.
struct Pending {
  std::function<void(GtkDialog*, int)> answer;
  bool answered = false;
};

void on_response(GtkDialog* dialog, int response, gpointer data) {
  auto* p = static_cast<Pending*>(data);
  if (!p->answered) {
    p->answered = true;
    p->answer(dialog, response);
  }
  gtk_widget_destroy(GTK_WIDGET(dialog));
}

// A dialog destroyed with its window never gave a response: it counts as cancelled.
void on_destroy(GtkWidget* dialog, gpointer data) {
  auto* p = static_cast<Pending*>(data);
  if (!p->answered) {
    p->answered = true;
    p->answer(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
  }
}

void free_pending(gpointer data, GClosure*) { delete static_cast<Pending*>(data); }

void run(GtkWidget* dialog, std::function<void(GtkDialog*, int)> answer) {
  auto* p = new Pending{std::move(answer)};
  g_signal_connect(dialog, "response", G_CALLBACK(&on_response), p);
  g_signal_connect_data(dialog, "destroy", G_CALLBACK(&on_destroy), p, &free_pending, GConnectFlags{});
  gtk_window_present(GTK_WINDOW(dialog));
}

GtkMessageType message_type(MessageKind kind) {
  switch (kind) {
    case MessageKind::kWarning:
      return GTK_MESSAGE_WARNING;
    case MessageKind::kError:
      return GTK_MESSAGE_ERROR;
    case MessageKind::kInfo:
      break;
  }
  return GTK_MESSAGE_INFO;
}

GtkWidget* message_dialog(GtkWindow* parent, const MessageDialogRequest& request, GtkMessageType type) {
  GtkWidget* dialog = gtk_message_dialog_new(parent, static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
                                             type, GTK_BUTTONS_NONE, "%s", request.message.c_str());
  if (request.title) gtk_window_set_title(GTK_WINDOW(dialog), request.title->c_str());
  return dialog;
}

}  // namespace

void GtkDialogs::save(const SaveDialogRequest& request, std::function<void(std::optional<std::string>)> done) {
  GtkWindow* parent = windows_.window(request.window_label);
  GtkWidget* dialog = gtk_file_chooser_dialog_new(request.title ? request.title->c_str() : "Save", parent,
                                                  GTK_FILE_CHOOSER_ACTION_SAVE, "_Cancel", GTK_RESPONSE_CANCEL,
                                                  "_Save", GTK_RESPONSE_ACCEPT, nullptr);
  gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
  gtk_window_set_destroy_with_parent(GTK_WINDOW(dialog), TRUE);
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
  gtk_file_chooser_set_local_only(chooser, TRUE);
  if (request.default_path) {
    const std::filesystem::path path(*request.default_path);
    std::error_code ec;
    if (path.is_absolute() && std::filesystem::is_directory(path.parent_path(), ec)) {
      gtk_file_chooser_set_current_folder(chooser, path.parent_path().c_str());
    }
    gtk_file_chooser_set_current_name(chooser, path.filename().c_str());
  }
  for (const FileFilter& f : request.filters) {
    GtkFileFilter* filter = gtk_file_filter_new();
    gtk_file_filter_set_name(filter, f.name.c_str());
    for (const std::string& ext : f.extensions) {
      gtk_file_filter_add_pattern(filter, ext == "*" ? "*" : ("*." + ext).c_str());
    }
    gtk_file_chooser_add_filter(chooser, filter);  // takes the floating reference
  }
  run(dialog, [done = std::move(done)](GtkDialog* d, int response) {
    if (response != GTK_RESPONSE_ACCEPT) {
      done(std::nullopt);
      return;
    }
    char* name = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(d));
    if (name == nullptr) {
      done(std::nullopt);
      return;
    }
    std::string chosen(name);
    g_free(name);
    done(std::move(chosen));
  });
}

void GtkDialogs::confirm(const MessageDialogRequest& request, std::function<void(bool)> done) {
  GtkWidget* dialog = message_dialog(windows_.window(request.window_label), request,
                                     request.kind == MessageKind::kInfo ? GTK_MESSAGE_QUESTION
                                                                        : message_type(request.kind));
  gtk_dialog_add_buttons(GTK_DIALOG(dialog), request.cancel_label.value_or("_Cancel").c_str(), GTK_RESPONSE_CANCEL,
                         request.ok_label.value_or("_OK").c_str(), GTK_RESPONSE_OK, nullptr);
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
  run(dialog, [done = std::move(done)](GtkDialog*, int response) { done(response == GTK_RESPONSE_OK); });
}

void GtkDialogs::message(const MessageDialogRequest& request, std::function<void()> done) {
  GtkWidget* dialog = message_dialog(windows_.window(request.window_label), request, message_type(request.kind));
  gtk_dialog_add_button(GTK_DIALOG(dialog), request.ok_label.value_or("_OK").c_str(), GTK_RESPONSE_OK);
  run(dialog, [done = std::move(done)](GtkDialog*, int) { done(); });
}

}  // namespace corvane
