// Enrolling in two-factor, wherever it is offered: the service's new secret
// drawn as a QR code, then the first code confirmed, which turns two-factor
// on and hands back the backup codes to keep. The host runs each call (its
// own busy state and failure message) and names the texts.
import { useState } from "react";

import { authApi } from "../../api/resources/auth";
import { toast } from "../../ui/toast/toast-store";
import { otpauthQrImage, QR_SIZE_PX } from "./rules/qr-image";

export type Enrolment = { secret: string; image: string };
export type EnrolmentRun = (work: () => Promise<void>, fallback: string) => Promise<void>;
export type EnrolmentTexts = { enrollFailed: string; invalidCode: string; enabled: string };

export function useTwoFactorEnrolment(run: EnrolmentRun, texts: EnrolmentTexts, onEnabled?: () => void) {
  const [enrolment, setEnrolment] = useState<Enrolment | null>(null);
  const [backupCodes, setBackupCodes] = useState<string[] | null>(null);

  const start = () =>
    run(async () => {
      const answer = await authApi.enrollTwoFactor();
      const image = await otpauthQrImage(answer.otpauth_uri, QR_SIZE_PX);
      setEnrolment({ secret: answer.secret, image });
    }, texts.enrollFailed);

  const verify = (code: string) => {
    void run(async () => {
      const answer = await authApi.verifyEnrollTwoFactor(code);
      setBackupCodes(answer.backup_codes ?? []);
      setEnrolment(null);
      onEnabled?.();
      toast.success(texts.enabled);
    }, texts.invalidCode);
  };

  return { enrolment, backupCodes, setBackupCodes, start, verify, leave: () => setEnrolment(null) };
}
