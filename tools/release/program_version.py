"""program_version.py PROGRAM: prints the version that the Windows program
file PROGRAM carries in its VERSIONINFO, the ProductVersion that Explorer
shows on the Details tab, read from the file's resources as Windows reads
them; fails, saying why, on a file without one."""
import struct
import sys

RT_VERSION = 16


def fail(message):
    sys.exit(f"FAIL: {sys.argv[1]}: {message}")


def resource_data(image):
    """The bytes of the first RT_VERSION resource of the PE file image."""
    if image[:2] != b"MZ":
        fail("not a Windows program file")
    header = struct.unpack_from("<I", image, 0x3C)[0]
    if image[header:header + 4] != b"PE\0\0":
        fail("not a Windows program file")
    section_count, optional_size = struct.unpack_from("<H12xH", image, header + 6)
    optional = header + 24
    magic = struct.unpack_from("<H", image, optional)[0]
    # The data directories of PE32 and of PE32+; the resources are the third.
    directories = optional + {0x10B: 96, 0x20B: 112}[magic]
    resources_rva = struct.unpack_from("<I", image, directories + 2 * 8)[0]
    sections = [struct.unpack_from("<8xII4xI", image, optional + optional_size + 40 * i)
                for i in range(section_count)]

    def file_offset(rva):
        for size, address, raw in sections:
            if address <= rva < address + size:
                return raw + rva - address
        fail("no version resource")

    if resources_rva == 0:
        fail("no version resource")
    base = file_offset(resources_rva)

    def first_entry(directory, wanted=None):
        named, numbered = struct.unpack_from("<12xHH", image, base + directory)
        for i in range(named + numbered):
            name, target = struct.unpack_from("<II", image, base + directory + 16 + 8 * i)
            if wanted is None or name == wanted:
                return target & 0x7FFFFFFF
        fail("no version resource")

    # Type, then name, then language; the last points at the data.
    entry = first_entry(first_entry(first_entry(0, RT_VERSION)))
    rva, size = struct.unpack_from("<II", image, base + entry)
    start = file_offset(rva)
    return image[start:start + size]


def align(offset):
    return (offset + 3) & ~3


def block(data, offset):
    """One block of a VERSIONINFO at offset: its key, its value's place and
    the blocks in it."""
    length, value_length, is_text = struct.unpack_from("<HHH", data, offset)
    end = offset + length
    key_end = offset + 6
    while data[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = data[offset + 6:key_end].decode("utf-16-le")
    value = align(key_end + 2)
    children = []
    child = align(value + value_length * (2 if is_text else 1))
    while child < end:
        children.append(block(data, child))
        child = align(children[-1][3])
    return key, value, children, end


def product_version(data):
    key, _, children, _ = block(data, 0)
    if key != "VS_VERSION_INFO":
        fail("its version resource is not a VERSIONINFO")
    versions = {data[value:end].decode("utf-16-le").split("\0")[0]
                for name, _, tables, _ in children if name == "StringFileInfo"
                for _, _, strings, _ in tables
                for name, value, _, end in strings if name == "ProductVersion"}
    if len(versions) != 1:
        fail(f"its VERSIONINFO gives {len(versions)} product versions, not one: {sorted(versions)}")
    return versions.pop()


with open(sys.argv[1], "rb") as program:
    print(product_version(resource_data(program.read())))
