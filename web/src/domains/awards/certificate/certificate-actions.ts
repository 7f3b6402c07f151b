// The certificate's two actions: share it as an e-mail draft and save it as
// a PDF. Both report every outcome as a toast and never throw, so the
// dialog stays as it was whatever happens.
import { toast } from "../../../ui/toast/toast-store";
import { buildAwardEml, awardEmailSubject } from "./award-eml";
import { buildAwardPlainText } from "./award-plain-text";
import type { CertificateContent } from "./certificate-content";
import { certificatePlatform, type CertificatePlatform } from "./certificate-platform";
import { renderCertificatePdf } from "./certificate-pdf";
import { awardFileName } from "./certificate-text";

export type CertificateToasts = {
  allFiles: string;
  draftOpened: string;
  plainFallback: string;
  mailFailed: string;
  saved: string;
  saveFailed: string;
  errorTitle: string;
};

const messageOf = (error: unknown) => (error instanceof Error ? error.message : typeof error === "string" ? error : "");

export function awardMailtoUrl(content: CertificateContent): string {
  const subject = encodeURIComponent(awardEmailSubject(content.title));
  return `mailto:?subject=${subject}&body=${encodeURIComponent(buildAwardPlainText(content))}`;
}

// The rich draft first; a system without a temporary folder or a program
// for .eml files gets the plain text in a `mailto:` address instead.
export async function shareAwardByEmail(
  content: CertificateContent,
  toasts: CertificateToasts,
  platform: CertificatePlatform = certificatePlatform,
): Promise<void> {
  try {
    const eml = buildAwardEml(content);
    const path = await platform.joinPath(await platform.tempDir(), awardFileName(content.title, content.id, "eml"));
    await platform.writeTextFile(path, eml);
    await platform.openPath(path);
    toast.success(toasts.draftOpened);
    return;
  } catch (draftError) {
    console.warn("[awards] .eml share failed, falling back to mailto:", draftError);
    try {
      await platform.openMailto(awardMailtoUrl(content));
      toast.info(toasts.plainFallback);
    } catch {
      toast.error(messageOf(draftError) || toasts.mailFailed, toasts.errorTitle);
    }
  }
}

export async function downloadAwardPdf(
  content: CertificateContent,
  toasts: CertificateToasts,
  platform: CertificatePlatform = certificatePlatform,
  render: (content: CertificateContent) => Promise<Uint8Array> = renderCertificatePdf,
): Promise<void> {
  try {
    const path = await platform.chooseSavePath(awardFileName(content.title, content.id, "pdf"), [
      { name: "PDF", extensions: ["pdf"] },
      { name: toasts.allFiles, extensions: ["*"] },
    ]);
    if (path === null) return;
    await platform.writeBytes(path, await render(content));
    toast.success(toasts.saved);
  } catch (error) {
    toast.error(messageOf(error) || toasts.saveFailed, toasts.errorTitle);
  }
}
