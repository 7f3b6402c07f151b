// `AwardCertificateDialog`: one award as a certificate in its tier's colour,
// shared as an e-mail draft or saved as a PDF. The awards page owns which
// award is open; the dialog holds only, while an action runs, that a second
// click must not start it again.
import { useTranslation } from "react-i18next";

import { useSingleRun } from "../../../lib/use-single-run";
import { useAuthStore } from "../../../stores/auth-store";
import { DialogCloseButton, DialogPanel } from "../../../ui/dialogs/dialog-panel";
import { usePermissions } from "../../people/permissions/use-permissions";
import { awardIcon, type AwardView } from "../award-view";
import { TIER_LOOK_CLASSES } from "../rarity/award-rarity";
import "../rarity/award-tiers.css";
import { downloadAwardPdf, shareAwardByEmail, type CertificateToasts } from "./certificate-actions";
import { certificateContent } from "./certificate-content";
import { CertificateDetails } from "./certificate-details";
import { CertificateHero } from "./certificate-hero";
import { CertificateShare } from "./certificate-share";

export type AwardCertificateDialogProps = { award: AwardView; onClose: () => void };

export function AwardCertificateDialog({ award, onClose }: AwardCertificateDialogProps) {
  const { t } = useTranslation(["awards", "common", "goals"]);
  const viewerId = useAuthStore((s) => s.employee?.id ?? "");
  const atLeastTeamLeader = usePermissions().isAtLeast("teamLeader");
  const { running: busy, run } = useSingleRun();

  // Worked out at every draw, so a fresh award or a language switch shows at once.
  const content = certificateContent(award, (key, options) => t(key, options ?? {}) as string, { id: viewerId, atLeastTeamLeader });
  const toasts: CertificateToasts = {
    allFiles: t("common:fileFilterAll", "All Files"),
    draftOpened: t("shareEmailDraftToast", "Rich email draft opened"),
    plainFallback: t("shareEmailPlainFallbackToast", "Opened a plain-text email (rich draft unavailable on this system)"),
    mailFailed: "Could not open email client",
    saved: t("downloadCard"),
    saveFailed: "Download failed",
    errorTitle: t("common:errorTitle", "Error"),
  };

  const Icon = awardIcon(award.icon);

  return (
    <DialogPanel
      onClose={onClose}
      layerClassName="items-center justify-center p-4"
      label={`${content.title} — award detail`}
      className={`${TIER_LOOK_CLASSES[content.tier]} relative flex max-h-[calc(100vh-80px)] w-[760px] max-w-full flex-col overflow-hidden border-2 border-[var(--tier)] sm:flex-row`}
    >
      <div className="absolute top-2 right-2 z-10">
        <DialogCloseButton onClose={onClose} />
      </div>
      <CertificateHero icon={Icon} tierLabel={content.tierLabel} serial={content.serial} />
      <div className="flex min-h-0 min-w-0 flex-1 flex-col gap-4 overflow-y-auto p-6 pt-8">
        <CertificateDetails award={award} content={content} currencyCode={award.monetary_currency} />
        <CertificateShare
          busy={busy}
          onShareByEmail={() => void run(() => shareAwardByEmail(content, toasts))}
          onDownload={() => void run(() => downloadAwardPdf(content, toasts))}
        />
      </div>
    </DialogPanel>
  );
}
