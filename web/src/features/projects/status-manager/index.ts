// The statuses manager: the dialog opened from the projects page and the
// hook that turns its reports into service requests.
export { StatusManagerDialog, type StatusManagerDialogProps, type StatusKind } from "./status-manager-dialog";
export { useApplyStatusListEdits } from "./use-apply-status-list-edits";
