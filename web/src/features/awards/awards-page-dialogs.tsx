// The awards page's dialogs. The certificate is bound to an award id, so it
// shows the award as last loaded and closes when it is gone.
import { AwardCertificateDialog } from "../../domains/awards/certificate/award-certificate-dialog";
import type { AwardView } from "../../domains/awards/award-view";
import { AwardsGuideDialog } from "../../domains/awards/rarity/awards-guide-dialog";
import { ExportDialog } from "../../ui/export/export-dialog";
import type { AwardsExport } from "./awards-export";

export type AwardsDialog = null | { kind: "certificate"; awardId: string } | { kind: "guide" } | { kind: "export" };

export type AwardsPageDialogsProps = {
  dialog: AwardsDialog;
  onClose: () => void;
  awards: readonly AwardView[];
  exported: AwardsExport;
};

export function AwardsPageDialogs({ dialog, onClose, awards, exported }: AwardsPageDialogsProps) {
  const award = dialog?.kind === "certificate" ? awards.find((a) => a.id === dialog.awardId) : undefined;
  return (
    <>
      {award ? <AwardCertificateDialog award={award} onClose={onClose} /> : null}
      {dialog?.kind === "guide" ? <AwardsGuideDialog onClose={onClose} /> : null}
      <ExportDialog open={dialog?.kind === "export"} onClose={onClose} {...exported} />
    </>
  );
}
