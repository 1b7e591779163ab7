"""Reads the directory of a compiled HTML help file (.chm, an ITSF container).

Enough to tell which files a help file holds and what its #SYSTEM record names as
title and start page; the pages themselves are LZX-compressed and are not read here.
"""

import struct
from pathlib import Path


class ChmFormatError(ValueError):
    pass


def _encint(data, pos):
    """A CHM variable-length integer: 7 bits a byte, most significant first."""
    value = 0
    while True:
        if pos >= len(data):
            raise ChmFormatError("directory entry runs past its chunk")
        byte = data[pos]
        pos += 1
        value = (value << 7) | (byte & 0x7F)
        if not byte & 0x80:
            return value, pos


class ChmFile:
    def __init__(self, path):
        self.data = Path(path).read_bytes()
        self.entries = self._read_directory()  # name -> (section, offset, length)

    def _read_directory(self):
        d = self.data
        if len(d) < 0x60 or d[:4] != b"ITSF":
            raise ChmFormatError("not an ITSF file")
        version, header_length = struct.unpack_from("<II", d, 4)
        dir_offset, dir_length = struct.unpack_from("<QQ", d, 0x48)
        self.content_offset = (struct.unpack_from("<Q", d, 0x58)[0] if version >= 3
                               else dir_offset + dir_length)
        if d[dir_offset:dir_offset + 4] != b"ITSP":
            raise ChmFormatError("no ITSP directory header")
        itsp_length, = struct.unpack_from("<I", d, dir_offset + 8)
        chunk_size, = struct.unpack_from("<I", d, dir_offset + 0x10)
        chunk_count, = struct.unpack_from("<I", d, dir_offset + 0x2C)
        first_chunk = dir_offset + itsp_length
        if first_chunk + chunk_size * chunk_count > len(d):
            raise ChmFormatError("directory runs past the end of the file")
        entries = {}
        for n in range(chunk_count):
            chunk = d[first_chunk + n * chunk_size:first_chunk + (n + 1) * chunk_size]
            if chunk[:4] != b"PMGL":  # index chunks (PMGI) only repeat names
                continue
            free_space, = struct.unpack_from("<I", chunk, 4)
            pos, end = 0x14, chunk_size - free_space
            while pos < end:
                name_length, pos = _encint(chunk, pos)
                name = chunk[pos:pos + name_length].decode("utf-8")
                pos += name_length
                section, pos = _encint(chunk, pos)
                offset, pos = _encint(chunk, pos)
                length, pos = _encint(chunk, pos)
                entries[name] = (section, offset, length)
        return entries

    def names(self):
        return set(self.entries)

    def uncompressed(self, name):
        """The bytes of a file stored in section 0 (not compressed), such as #SYSTEM."""
        section, offset, length = self.entries[name]
        if section != 0:
            raise ChmFormatError(f"{name} is compressed")
        start = self.content_offset + offset
        return self.data[start:start + length]

    def system_records(self):
        """The #SYSTEM records as {code: bytes}: 2 start page, 3 title, 0 contents file..."""
        raw = self.uncompressed("/#SYSTEM")
        records, pos = {}, 4  # after the version
        while pos + 4 <= len(raw):
            code, length = struct.unpack_from("<HH", raw, pos)
            records[code] = raw[pos + 4:pos + 4 + length]
            pos += 4 + length
        return records

    def system_text(self, code):
        return self.system_records().get(code, b"").split(b"\0", 1)[0].decode("latin-1")
