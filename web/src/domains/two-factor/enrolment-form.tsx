// The middle of a two-factor enrolment: the authenticator's QR code (and its
// key on request) and the first code, typed without blanks and sent at six
// characters. The caller names the texts and runs the verification.
import { useState, type FormEvent } from "react";

import { cn } from "../../lib/cn";
import { QR_SIZE_PX } from "./rules/qr-image";
import { canVerify, typedCode } from "./rules/verification-code";
import { buttonPrimary, buttonSecondary, field, focusRing } from "../../ui/design/recipes";

export type EnrolmentTexts = { scan: string; qrAlt: string; cantScan: string; verificationCode: string; verify: string; leave: string };

export type EnrolmentFormProps = {
  image: string;
  secret: string;
  busy: boolean;
  texts: EnrolmentTexts;
  onVerify: (code: string) => void;
  onLeave: () => void;
};

export function EnrolmentForm({ image, secret, busy, texts, onVerify, onLeave }: EnrolmentFormProps) {
  const [showKey, setShowKey] = useState(false);
  const [code, setCode] = useState("");

  const verify = (event: FormEvent) => {
    event.preventDefault();
    if (canVerify(code, busy)) onVerify(code);
  };

  return (
    <form noValidate onSubmit={verify} className="flex flex-col gap-3">
      <p className="text-sm text-foreground">{texts.scan}</p>
      <img src={image} width={QR_SIZE_PX} height={QR_SIZE_PX} alt={texts.qrAlt} className="rounded-md bg-white" />
      {showKey ? (
        <code className="selectable w-fit rounded-md bg-muted px-2 py-1 text-xs break-all text-foreground">{secret}</code>
      ) : (
        <button type="button" className={cn(focusRing, "w-fit text-xs font-medium text-primary hover:underline")} onClick={() => setShowKey(true)}>
          {texts.cantScan}
        </button>
      )}
      <label className="flex max-w-xs flex-col gap-1 text-sm font-medium text-foreground">
        {texts.verificationCode}
        <input
          className={field}
          inputMode="numeric"
          autoComplete="one-time-code"
          placeholder="123456"
          value={code}
          disabled={busy}
          onChange={(e) => setCode(typedCode(e.target.value))}
        />
      </label>
      <div className="flex gap-2">
        <button type="submit" className={buttonPrimary} disabled={!canVerify(code, busy)}>
          {texts.verify}
        </button>
        <button type="button" className={buttonSecondary} disabled={busy} onClick={onLeave}>
          {texts.leave}
        </button>
      </div>
    </form>
  );
}
