// The new portal user's e-mail and typed password, shown once after the
// invitation. The password lives only in the credentials the tab hands in
// and goes with them when the dialog closes.
import { AlertTriangle, Check, Copy } from "lucide-react";
import { useEffect, useRef, useState } from "react";
import { useTranslation } from "react-i18next";

import { buttonPrimary, buttonSecondary } from "../../../ui/design/recipes";
import { Modal } from "../../../ui/dialogs/modal";
import { CopyableField } from "./copyable-field";

export type PortalCredentials = { email: string; password: string };
export type PortalCredentialsDialogProps = { creds: PortalCredentials | null; onClose: () => void };

type Copied = "email" | "password" | "both" | null;
const COPIED_MARK_MS = 1500;

export function PortalCredentialsDialog({ creds, onClose }: PortalCredentialsDialogProps) {
  if (!creds) return null;
  return <OpenCredentialsDialog creds={creds} onClose={onClose} />;
}

function OpenCredentialsDialog({ creds, onClose }: { creds: PortalCredentials; onClose: () => void }) {
  const { t } = useTranslation("clients");
  const [copied, setCopied] = useState<Copied>(null);
  const timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  useEffect(() => () => clearTimeout(timer.current), []);

  const copy = async (what: Exclude<Copied, null>, text: string) => {
    try {
      await navigator.clipboard.writeText(text);
    } catch {
      // A refused clipboard leaves no mark: the texts stay here to copy by hand.
      return;
    }
    setCopied(what);
    clearTimeout(timer.current);
    timer.current = setTimeout(() => setCopied(null), COPIED_MARK_MS);
  };
  const both = `${t("emailLabel")}: ${creds.email}\n${t("portalPasswordLabel")}: ${creds.password}`;

  return (
    <Modal
      open
      onClose={onClose}
      size="md"
      title={t("portalCredentialsTitle")}
      description={t("portalCredentialsDesc")}
      footer={
        <>
          <button type="button" className={buttonSecondary} onClick={() => void copy("both", both)}>
            {copied === "both" ? <Check aria-hidden="true" className="h-4 w-4" /> : <Copy aria-hidden="true" className="h-4 w-4" />}
            {t("copyBothBtn")}
          </button>
          <button type="button" className={buttonPrimary} onClick={onClose}>
            {t("doneBtn")}
          </button>
        </>
      }
    >
      <div className="flex flex-col gap-4">
        <p className="flex items-start gap-2 rounded-md border border-amber/40 bg-amber/10 p-3 text-sm text-foreground">
          <AlertTriangle aria-hidden="true" className="mt-0.5 h-4 w-4 shrink-0 text-amber" />
          {t("portalCredentialsWarning")}
        </p>
        <CopyableField label={t("emailLabel")} value={creds.email} copied={copied === "email"} onCopy={() => void copy("email", creds.email)} />
        <CopyableField
          label={t("portalPasswordLabel")}
          value={creds.password}
          copied={copied === "password"}
          onCopy={() => void copy("password", creds.password)}
          monospace
        />
      </div>
    </Modal>
  );
}
