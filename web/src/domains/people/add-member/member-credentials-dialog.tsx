// The new account's e-mail and generated password, shown once; they live in
// this dialog's memory only and are forgotten when it closes.
import { Check, Copy } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { buttonPrimary, buttonSecondary } from "../../../ui/design/recipes";
import { Modal } from "../../../ui/dialogs/modal";
import { credentialsText } from "./add-member-rules";

export type MemberCredentialsDialogProps = { email: string; password: string; onDone: () => void };

export function MemberCredentialsDialog({ email, password, onDone }: MemberCredentialsDialogProps) {
  const { t } = useTranslation("team");
  const [copied, setCopied] = useState(false);
  const copy = async () => {
    try {
      await navigator.clipboard.writeText(credentialsText(email, password));
      setCopied(true);
    } catch {
      // A refused clipboard leaves the button as it was; the texts stay on screen to copy by hand.
    }
  };
  return (
    <Modal
      open
      onClose={onDone}
      size="sm"
      title={t("credentialsTitle")}
      description={t("credentialsDescription")}
      footer={
        <>
          <button type="button" className={buttonSecondary} onClick={() => void copy()}>
            {copied ? <Check aria-hidden="true" className="h-4 w-4" /> : <Copy aria-hidden="true" className="h-4 w-4" />}
            {copied ? t("credentialsCopied") : t("copyCredentials")}
          </button>
          <button type="button" className={buttonPrimary} onClick={onDone}>
            {t("credentialsDone")}
          </button>
        </>
      }
    >
      <dl className="grid grid-cols-[auto_1fr] gap-x-4 gap-y-2 rounded-md border border-border bg-muted/40 p-3 text-sm">
        <dt className="text-muted-foreground">{t("credentialsEmail")}</dt>
        <dd className="min-w-0 break-all font-mono text-foreground">{email}</dd>
        <dt className="text-muted-foreground">{t("credentialsPassword")}</dt>
        <dd className="min-w-0 break-all font-mono text-foreground">{password}</dd>
      </dl>
      <p className="mt-3 text-xs text-muted-foreground">{t("credentialsOnce")}</p>
    </Modal>
  );
}
