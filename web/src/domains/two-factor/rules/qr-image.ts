// The QR code an authenticator app scans to enrol: the `otpauth` address as
// a PNG data address, error correction M. The encoder is fetched with the
// first enrolment, never with the screen that may offer one.
// The size of the code in the settings and in the wizard.
export const QR_SIZE_PX = 172;

export async function otpauthQrImage(otpauthUri: string, sizePx: number): Promise<string> {
  const { default: QRCode } = await import("qrcode");
  return QRCode.toDataURL(otpauthUri, {
    errorCorrectionLevel: "M",
    width: sizePx,
    margin: 1,
    color: { dark: "#000000", light: "#ffffff" },
  });
}
