// Pictures of a board: uploaded as a multipart form and fetched as bytes
// through the HTTP bridge with the session's headers, beside the JSON client.
import { apiClient, uploadMultipart } from "../../api/client";
import { seg } from "../../api/url";

export type BoardKind = "project" | "war-room" | "war-room-client" | "notebook";
export type BoardRef = { kind: BoardKind; id: string };

export function boardBasePath(board: BoardRef): string {
  switch (board.kind) {
    case "project":
      return `/project-whiteboard/${seg(board.id)}`;
    case "war-room":
      return `/war-rooms/${seg(board.id)}/whiteboard`;
    case "war-room-client":
      return `/war-rooms/${seg(board.id)}/client-whiteboard`;
    case "notebook":
      return `/notebooks/${seg(board.id)}/canvas`;
  }
}

export type UploadedImage = { image_key: string; mime?: string };

export async function uploadWhiteboardImage(board: BoardRef, file: Blob, name?: string): Promise<UploadedImage> {
  const data = await uploadMultipart<UploadedImage | undefined>(`${boardBasePath(board)}/images`, [
    { name: "file", file, fileName: name || "image.png" },
  ]);
  if (!data || typeof data.image_key !== "string") throw new Error("Upload failed");
  return data;
}

// An object URL of the picture; the engine releases it when the board closes.
export async function fetchWhiteboardImage(board: BoardRef, key: string): Promise<string> {
  try {
    const { blob } = await apiClient.downloadRaw(`${boardBasePath(board)}/images/${encodeURIComponent(key)}`);
    return URL.createObjectURL(blob);
  } catch {
    throw new Error(`Image ${key} unavailable`);
  }
}

// The natural size of a picture file, 512 × 512 when it cannot be decoded.
export async function measureImage(file: Blob): Promise<{ width: number; height: number }> {
  const fallback = { width: 512, height: 512 };
  try {
    if (typeof createImageBitmap === "function") {
      const bitmap = await createImageBitmap(file);
      const size = { width: bitmap.width, height: bitmap.height };
      bitmap.close();
      return size.width > 0 && size.height > 0 ? size : fallback;
    }
  } catch {
    return fallback;
  }
  return fallback;
}
